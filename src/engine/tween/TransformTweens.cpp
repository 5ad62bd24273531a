/*
 * Builds ready tweens for transforms and rects. Most functions give To a getter, a setter and an
 * end value, so the start is read from the object and each step is written back to it. RotateBy
 * starts a core of its own instead, because it adds turns and has no end value. The lambdas hold
 * plain references, so the object passed along as the first argument must outlive their use.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweens.h"

namespace Pelmora::Tweens {
namespace {

// Turns by the growth of the eased angle since the last step, so that it adds to other turns and loops on.
class AdditiveRotation : public TweenCore {
public:
    AdditiveRotation(Transform& transform, Vec3 degrees, double duration)
        : transform(transform), degrees(degrees), duration(duration) {}

    double Duration() const override { return duration; }

protected:
    void Apply(double time) override {
        // For a linear 90 degrees, going from a quarter to half of the time turns by 45 - 22.5 =
        // 22.5. An ease that falls back gives a negative difference and turns back.
        const Vec3 turned = degrees * Eased(time);
        transform.Rotate(FromEuler(turned - applied));
        applied = turned;
    }
    // Clears the record but leaves the transform as it stands, so the next pass adds its whole
    // turn on top.
    void Rewind() override { applied = Vec3(0); }

private:
    Transform& transform;  // alive while the tween's link is
    Vec3 degrees;
    Vec3 applied{0};
    double duration;
};

}  // namespace

Tween Move(Transform& t, Vec3 to, float duration) {
    return To(
        t, [&t] { return t.Position(); }, [&t](Vec3 v) { t.SetPosition(v); }, to, duration);
}
Tween MoveLocal(Transform& t, Vec3 to, float duration) {
    return To(
        t, [&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, to, duration);
}
// Reads and sets one axis, which leaves the others free for tweens of their own.
Tween MoveLocalX(Transform& t, float to, float duration) {
    return To(
        t, [&t] { return t.LocalPosition().x; }, [&t](float x) { t.SetLocalX(x); }, to, duration);
}
Tween MoveLocalY(Transform& t, float to, float duration) {
    return To(
        t, [&t] { return t.LocalPosition().y; }, [&t](float y) { t.SetLocalY(y); }, to, duration);
}

Tween Rotate(Transform& t, Vec3 degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return Rotate(t, FromEuler(degrees), duration);
    // Angles are blended as plain numbers, so 0 to 720 passes 360 half way; as a Quat, 720 would
    // equal 0 and nothing would turn. The count starts at the present angle: from 90, only 630
    // degrees remain.
    return To(
        t, [&t] { return t.Euler(); }, [&t](Vec3 e) { t.SetEuler(e); }, degrees, duration);
}
Tween Rotate(Transform& t, Quat to, float duration) {
    return To(
        t, [&t] { return t.Rotation(); }, [&t](Quat q) { t.SetRotation(q); }, to, duration);
}
Tween RotateLocal(Transform& t, Vec3 degrees, float duration, RotateMode mode) {
    // The conversion happens here, as the Quat overload of Rotate works on the world rotation.
    if (mode == RotateMode::Shortest) {
        return To(
            t, [&t] { return t.LocalRotation(); }, [&t](Quat q) { t.SetLocalRotation(q); }, FromEuler(degrees),
            duration);
    }
    return To(
        t, [&t] { return t.LocalEuler(); }, [&t](Vec3 e) { t.SetLocalEuler(e); }, degrees, duration);
}
Tween RotateBy(Transform& t, Vec3 degrees, float duration) {
    return Start(std::make_shared<AdditiveRotation>(t, degrees, duration), t);
}

Tween Scale(Transform& t, Vec3 to, float duration) {
    return To(
        t, [&t] { return t.LocalScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, to, duration);
}
Tween Scale(Transform& t, float to, float duration) {
    // One number for all three axes, so an uneven scale ends even.
    return Scale(t, Vec3(to), duration);
}

Tween AnchorPos(RectTransform& r, Vec2 to, float duration) {
    return To(
        r, [&r] { return r.AnchoredPosition(); }, [&r](Vec2 p) { r.SetAnchoredPosition(p); }, to, duration);
}
Tween AnchorPosY(RectTransform& r, float to, float duration) {
    return To(
        r, [&r] { return r.AnchoredPosition().y; }, [&r](float y) { r.SetAnchoredY(y); }, to, duration);
}
Tween Size(RectTransform& r, Vec2 to, float duration) {
    return To(
        r, [&r] { return r.Size(); }, [&r](Vec2 s) { r.SetSize(s); }, to, duration);
}

}  // namespace Pelmora::Tweens
