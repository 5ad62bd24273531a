#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora::PhysicsFixtures {

// Writes down what its object hears.
class ContactLog : public Component, public CollisionHandler {
public:
    struct Entry {
        std::string what;  // "enter", "exit", "trigger enter", "trigger exit"
        std::string otherName;
        std::string tag;
        std::string ownName;
        std::size_t contacts = 0;
        Vec3 normal{0};
        Vec3 impulse{0};
    };

    void OnCollisionEnter(const Collision& collision) override { Note("enter", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", collision); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back({"trigger enter", other.Object().name, other.Object().tag});
    }
    void OnTriggerExit(Collider& other) override {
        entries.push_back({"trigger exit", other.Object().name, other.Object().tag});
    }

    int Count(const std::string& what, const std::string& otherName) const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.what == what && entry.otherName == otherName;
        return count;
    }
    const Entry* First(const std::string& what) const {
        for (const Entry& entry : entries) {
            if (entry.what == what) return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> entries;

private:
    void Note(const char* what, const Collision& collision) {
        entries.push_back({what, collision.Object().name, collision.Tag(), collision.ownCollider.Object().name,
                           collision.contacts.size(),
                           collision.contacts.empty() ? Vec3(0) : collision.contacts.front().normal,
                           collision.impulse});
    }
};

inline SceneObject& Place(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
}

// A static box whose top lies at `top`.
inline BoxCollider& Floor(const std::string& name = "Floor", float top = 0, Vec3 size = {200, 1, 200}) {
    SceneObject& object = Place(name, {0, top - size.y / 2, 0});
    object.tag = name;
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

inline Rigidbody& Ball(const std::string& name, Vec3 position, float radius = 0.5f, float mass = 1) {
    SceneObject& object = Place(name, position);
    object.Add<SphereCollider>().SetRadius(radius);
    auto& body = object.Add<Rigidbody>();
    body.SetMass(mass);
    body.SetAngularDrag(0);
    return body;
}

// The course of the known-good tuning, as a strip of triangles 20 m wide, and the ground that a jump lands on.
struct Course {
    std::vector<Vec2> profile;  // (z, y) every metre or so
    float curveZ = 0;           // where the last curve up to the lip begins
    float lipZ = 0;
    float lipY = 0;
    float finalY = 0;

    // The course's height below z, or the final ground's past the lip.
    float SurfaceAt(float z) const;
};

Course BuildCourse();

// A 1200 kg car of the known-good tuning on its four driven wheels.
struct Car {
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

Car BuildCar(Vec3 position);

}  // namespace Pelmora::PhysicsFixtures
