#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"

namespace Pelmora {

// Which colliders touch, step by step, and the handlers that hear when that begins and ends. Pairs are kept by the
// colliders' serial numbers, so everything is told in the same order on every run.
class Contacts {
public:
    struct Side {
        Collider* collider = nullptr;
        std::uint32_t serial = 0;
    };

    // Gathers one step's contacts; a pair may be added more than once. `point` and `impulse` are as `a` feels them,
    // `relativeVelocity` that of `b` as `a` sees it.
    void Add(Side a, Side b, bool trigger, const ContactPoint& point, Vec3 impulse, Vec3 relativeVelocity);

    // Compares the gathered step with the last and tells what began and ended.
    void Dispatch();

    // The collider stops running: its pairs end without a word.
    void Forget(std::uint32_t serial);

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> points;  // as `a` feels them
        Vec3 impulse{0};
        Vec3 relativeVelocity{0};
    };
    enum class Change { Began, Ended };

    static void Tell(const Touch& touch, Change change);
    static void TellSide(Collider& own, Collider& other, const Touch& touch, bool flipped, Change change);

    std::map<Key, Touch> touching;
    std::map<Key, Touch> gathering;
};

}  // namespace Pelmora
