/*
 * Turns the contact points of each step into enter and exit calls. Add merges the points of a pair
 * into one Touch in `gathering`; Dispatch compares that map with `touching`, the step before,
 * makes it the new `touching` and then calls the handlers on both sides. Forget strikes a collider
 * from both maps.
 */
#include "engine/physics/internal/Contacts.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {

namespace {

// The running handlers on an object, taken before any is called, since handlers may add and remove components.
std::vector<std::pair<Ref<Component>, CollisionHandler*>> HandlersOn(const SceneObject& object) {
    // Whether a component runs is not checked here but by TellSide right before each call, since
    // an earlier handler may have changed it.
    std::vector<std::pair<Ref<Component>, CollisionHandler*>> found;
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<CollisionHandler*>(component.get()))
            found.emplace_back(component.get(), handler);
    }
    return found;
}

}  // namespace

void Contacts::Add(Side a, Side b, bool trigger, const ContactPoint& point, Vec3 impulse, Vec3 relativeVelocity) {
    // The lower serial becomes side a. If a has serial 7 and b has 3, the key is (3, 7), the
    // colliders trade places, and normal, impulse and velocity change sign to match.
    const bool swap = b.serial < a.serial;
    const Key key = swap ? Key(b.serial, a.serial) : Key(a.serial, b.serial);
    // A later point of the same pair finds the entry made by the first. Its impulse is summed and
    // its point appended, but the relative velocity stays that of the first point.
    auto [entry, added] = gathering.try_emplace(key);
    Touch& touch = entry->second;
    if (added) {
        touch.a = swap ? b.collider : a.collider;
        touch.b = swap ? a.collider : b.collider;
        touch.trigger = trigger;
        touch.relativeVelocity = swap ? -relativeVelocity : relativeVelocity;
    }
    touch.trigger = touch.trigger || trigger;
    ContactPoint seen = point;
    if (swap) seen.normal = -seen.normal;
    touch.points.push_back(seen);
    touch.impulse += swap ? -impulse : impulse;
}

void Contacts::Dispatch() {
    // Changes are copied out before any handler runs, because a handler that removes a collider
    // gets to Forget, which erases from both maps. If 1-2 and 1-3 touched before and 1-3 and 2-4
    // do now, 2-4 began, 1-2 ended and 1-3 is not told.
    std::vector<std::pair<Touch, Change>> changes;
    for (const auto& [key, touch] : gathering) {
        if (!touching.contains(key)) changes.emplace_back(touch, Change::Began);
    }
    for (const auto& [key, touch] : touching) {
        if (!gathering.contains(key)) {
            Touch ended = touch;
            ended.points.clear();
            ended.impulse = Vec3(0);
            changes.emplace_back(std::move(ended), Change::Ended);
        }
    }
    touching = std::move(gathering);
    // A moved-from map has no promised content, so it is emptied before the next step gathers into
    // it.
    gathering.clear();
    for (const auto& [touch, change] : changes) Tell(touch, change);
}

void Contacts::Forget(std::uint32_t serial) {
    const auto involves = [serial](const auto& entry) {
        return entry.first.first == serial || entry.first.second == serial;
    };
    std::erase_if(touching, involves);
    std::erase_if(gathering, involves);
}

void Contacts::Tell(const Touch& touch, Change change) {
    TellSide(*touch.a, *touch.b, touch, false, change);
    TellSide(*touch.b, *touch.a, touch, true, change);
}

void Contacts::TellSide(Collider& own, Collider& other, const Touch& touch, bool flipped, Change change) {
    // A handler earlier in this step may have stopped either collider.
    if (!own.IsRunning() || !other.IsRunning()) return;

    Collision collision{.collider = other, .ownCollider = own};
    collision.contacts = touch.points;
    // The touch is stored as side a feels it: an impulse of (0, 5, 0) there reaches b's handlers
    // as (0, -5, 0).
    collision.impulse = flipped ? -touch.impulse : touch.impulse;
    collision.relativeVelocity = flipped ? -touch.relativeVelocity : touch.relativeVelocity;
    if (flipped) {
        for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    }

    std::vector<SceneObject*> receivers{&own.Object()};
    // A body on a parent object hears of it too; one on the same object is left out, or its
    // handlers would be called twice.
    if (Rigidbody* body = own.AttachedRigidbody(); body && &body->Object() != &own.Object()) {
        receivers.push_back(&body->Object());
    }
    for (SceneObject* receiver : receivers) {
        for (const auto& [component, handler] : HandlersOn(*receiver)) {
            if (!component || !component->IsRunning()) continue;
            Runtime::Current().Guard([&, handler = handler] {
                if (touch.trigger) {
                    change == Change::Began ? handler->OnTriggerEnter(other) : handler->OnTriggerExit(other);
                } else {
                    change == Change::Began ? handler->OnCollisionEnter(collision)
                                            : handler->OnCollisionExit(collision);
                }
            });
        }
    }
}

}  // namespace Pelmora
