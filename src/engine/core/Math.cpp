#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace Pelmora {
namespace {

// Below this length a vector has no direction, and below this cosine's distance from 1 two directions are one.
constexpr float tinyLength = 1e-6f;

// An angle in degrees brought into 0..360.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > tinyLength ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 offset = to - from;
    const float distance = Length(offset);
    if (distance <= maxDistance || distance <= tinyLength) return to;
    return from + offset * (maxDistance / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const Vec3 start = Normalized(from);
    const Vec3 goal = Normalized(to);
    if (start == Vec3(0)) return goal;
    if (goal == Vec3(0)) return start;
    const float angle = std::acos(std::clamp(Dot(start, goal), -1.0f, 1.0f));
    if (angle <= maxRadians) return goal;

    // Opposite directions have no plane of their own, so they turn through any that holds them.
    Vec3 axis = Cross(start, goal);
    if (Length(axis) <= tinyLength) axis = Cross(start, std::abs(start.y) < 0.9f ? Axis::up : Axis::right);
    return Normalized(glm::angleAxis(maxRadians, Normalized(axis)) * start);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const Quat q = glm::normalize(rotation);
    const Vec3 forward = q * Axis::forward;
    const Vec3 right = q * Axis::right;
    const Vec3 up = q * Axis::up;

    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    float yaw = 0;
    float roll = 0;
    if (std::abs(forward.y) < 1 - tinyLength) {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, a turn about z is one about y: it is all given to y.
        yaw = std::atan2(-right.z, right.x);
    }
    return {Wrap360(Degrees(pitch)), Wrap360(Degrees(yaw)), Wrap360(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    if (direction == Vec3(0)) return Quat(1, 0, 0, 0);
    return glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat(1, 0, 0, 0);
    // When the direction runs along `up`, the world's up serves, and then whatever points the nose's top away from
    // the way it looks.
    const Vec3 candidates[] = {up, Axis::up, z.y > 0 ? -Axis::forward : Axis::forward};
    Vec3 x(0);
    for (const Vec3& candidate : candidates) {
        x = Normalized(Cross(candidate, z));
        if (x != Vec3(0)) break;
    }
    const Vec3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

}  // namespace Pelmora
