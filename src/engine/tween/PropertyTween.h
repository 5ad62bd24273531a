#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace Pelmora {

// How a tween finds the way between two values of a type: by straight lines, rounding whole numbers to the nearest,
// and turning rotations the shortest way. A type may join by giving these three.
namespace TweenValues {

template <class T>
T Between(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Change(const T& from, const T& to) {
    return to - from;
}
template <class T>
T Add(const T& value, const T& change) {
    return value + change;
}

template <>
inline int Between(const int& from, const int& to, float t) {
    return int(std::lround(double(from) + double(to - from) * t));
}
template <>
inline std::int64_t Between(const std::int64_t& from, const std::int64_t& to, float t) {
    return std::llround(double(from) + double(to - from) * t);
}

// A change of rotation is the turn that takes the one to the other about world axes.
template <>
inline Quat Between(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}
template <>
inline Quat Change(const Quat& from, const Quat& to) {
    return to * Inverse(from);
}
template <>
inline Quat Add(const Quat& value, const Quat& change) {
    return change * value;
}

}  // namespace TweenValues

// Tweens a value that it reads and writes through two functions.
template <class T>
class PropertyTween : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
        : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue), duration(duration) {}

    double Duration() const override { return duration; }

protected:
    void Begin() override {
        if (!reversed) {
            startValue = getter();
            if (relative) endValue = TweenValues::Add(startValue, endValue);
        }
        change = TweenValues::Change(startValue, endValue);
    }

    void Reverse() override {
        if (reversed) return;
        reversed = true;
        const T current = getter();
        startValue = relative ? TweenValues::Add(current, endValue) : endValue;
        endValue = current;
        setter(startValue);
    }

    void Apply(double time) override { setter(TweenValues::Between(startValue, endValue, Eased(time))); }

    void Increment() override {
        const T step = loopStart ? TweenValues::Change(*loopStart, getter()) : change;
        startValue = TweenValues::Add(startValue, step);
        endValue = TweenValues::Add(endValue, step);
    }

    void MarkLoopStart() override { loopStart = getter(); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue;
    T change{};
    std::optional<T> loopStart;
    double duration;
    bool reversed = false;
};

}  // namespace Pelmora
