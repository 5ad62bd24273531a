#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Pelmora::Tweens {
namespace {

enum class Channel { Position, Rotation, Scale };

// Adds an offset, which ends at zero, to a transform's local position, rotation or scale. Each step adds only the
// change of the offset, so that whatever else moves the transform meanwhile still counts.
class Vibration : public TweenCore {
public:
    Vibration(Transform& transform, Channel channel, double duration)
        : transform(transform), channel(channel), duration(duration) {}

    double Duration() const override { return duration; }

protected:
    // The offset at eased progress `t`, 0 at both ends.
    virtual Vec3 Offset(float t) const = 0;

    void Apply(double time) override {
        const float t = Eased(time);
        const Vec3 offset = t >= 1 ? Vec3(0) : Offset(t);
        switch (channel) {
            case Channel::Position: transform.SetLocalPosition(transform.LocalPosition() + offset - applied); break;
            case Channel::Rotation:
                transform.SetLocalRotation(transform.LocalRotation() * Inverse(FromEuler(applied)) * FromEuler(offset));
                break;
            case Channel::Scale: transform.SetLocalScale(transform.LocalScale() + offset - applied); break;
        }
        applied = offset;
    }

    // Swings or shakes in the whole duration: at least two, so that there is a way there and back.
    int Steps(int vibrato) const { return std::max(2, int(std::lround(vibrato * duration))); }

private:
    Transform& transform;  // alive while the tween's link is
    Channel channel;
    double duration;
    Vec3 applied{0};  // the offset that the transform holds
};

class PunchVibration : public Vibration {
public:
    PunchVibration(Transform& transform, Channel channel, Vec3 punch, double duration, Punch settings)
        : Vibration(transform, channel, duration),
          punch(punch),
          halfSwings(Steps(settings.vibrato)),
          elasticity(Clamp01(settings.elasticity)) {}

protected:
    Vec3 Offset(float t) const override {
        const float swing = std::sin(pi * t * float(halfSwings));
        const float decay = std::max(0.0f, 1 - t);
        return punch * (swing * decay * (swing < 0 ? elasticity : 1.0f));
    }

private:
    Vec3 punch;
    int halfSwings;
    float elasticity;
};

class ShakeVibration : public Vibration {
public:
    ShakeVibration(Transform& transform, Channel channel, Vec3 strength, double duration, Shake settings)
        : Vibration(transform, channel, duration) {
        ease = Ease::Linear;
        // Jolts at evenly spaced moments, from rest and back to rest.
        const int count = Steps(settings.vibrato);
        RandomGenerator& random = CosmeticRandom();
        const float spread = Radians(std::clamp(settings.randomness, 0.0f, 180.0f));
        Vec3 direction = random.OnUnitSphere();
        points.push_back(Vec3(0));
        for (int i = 0; i < count; ++i) {
            const float strengthLeft = settings.fadeOut ? 1 - float(i) / float(count) : 1;
            points.push_back(direction * strength * strengthLeft);
            direction = Turned(-direction, random.Range(-spread, spread), random.OnUnitSphere());
        }
        points.push_back(Vec3(0));
    }

protected:
    Vec3 Offset(float t) const override {
        const float at = Clamp01(t) * float(points.size() - 1);
        const auto index = std::min(std::size_t(at), points.size() - 2);
        return LerpUnclamped(points[index], points[index + 1], at - float(index));
    }

private:
    // `direction` turned by `radians` about an axis across it, chosen with the help of `random`.
    static Vec3 Turned(Vec3 direction, float radians, Vec3 random) {
        Vec3 axis = Cross(direction, random);
        if (Length(axis) < 1e-4f) axis = Cross(direction, Axis::up);
        if (Length(axis) < 1e-4f) axis = Axis::right;
        return glm::angleAxis(radians, Normalized(axis)) * direction;
    }

    std::vector<Vec3> points;
};

Tween MakePunch(Transform& t, Channel channel, Vec3 punch, float duration, Punch settings) {
    return Start(std::make_shared<PunchVibration>(t, channel, punch, duration, settings), t);
}
Tween MakeShake(Transform& t, Channel channel, Vec3 strength, float duration, Shake settings) {
    return Start(std::make_shared<ShakeVibration>(t, channel, strength, duration, settings), t);
}

}  // namespace

Tween PunchPosition(Transform& t, Vec3 punch, float duration, Punch settings) {
    return MakePunch(t, Channel::Position, punch, duration, settings);
}
Tween PunchRotation(Transform& t, Vec3 punch, float duration, Punch settings) {
    return MakePunch(t, Channel::Rotation, punch, duration, settings);
}
Tween PunchScale(Transform& t, Vec3 punch, float duration, Punch settings) {
    return MakePunch(t, Channel::Scale, punch, duration, settings);
}

Tween ShakePosition(Transform& t, Vec3 strength, float duration, Shake settings) {
    return MakeShake(t, Channel::Position, strength, duration, settings);
}
Tween ShakeRotation(Transform& t, Vec3 strength, float duration, Shake settings) {
    return MakeShake(t, Channel::Rotation, strength, duration, settings);
}
Tween ShakeScale(Transform& t, Vec3 strength, float duration, Shake settings) {
    return MakeShake(t, Channel::Scale, strength, duration, settings);
}

}  // namespace Pelmora::Tweens
