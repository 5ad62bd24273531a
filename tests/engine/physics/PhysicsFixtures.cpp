#include "PhysicsFixtures.h"

#include <cmath>

namespace Pelmora::PhysicsFixtures {
namespace {

constexpr float courseHalfWidth = 10;  // m
constexpr float lipDrop = 7.7f;        // m from the lip down to the final ground

// A stretch of the course: its length along the surface, m, and the slope it turns to on the way, degrees (negative
// goes down).
struct Stretch {
    float length;
    float endSlope;
};

// Flat, down at 18°, a crest to +3°, down at 32°, a crest to +8°, down at 34° and a long curve up to the lip at +18°.
constexpr Stretch stretches[] = {{24, 0},   {8, -18}, {30, -18}, {20, 3},    {15, -32},
                                 {90, -32}, {25, 8},  {15, -34}, {150, -34}, {60, 18}};

}  // namespace

float Course::SurfaceAt(float z) const {
    if (z >= lipZ) return finalY;
    for (std::size_t index = 1; index < profile.size(); ++index) {
        if (profile[index].x >= z) {
            const Vec2 a = profile[index - 1], b = profile[index];
            return a.y + (b.y - a.y) * InverseLerp(a.x, b.x, z);
        }
    }
    return profile.front().y;
}

Course BuildCourse() {
    Course course;
    Vec2 at{-20, 0};  // a little flat behind the start
    float slope = 0;
    course.profile.push_back(at);
    at.x = 0;
    course.profile.push_back(at);
    for (const Stretch& stretch : stretches) {
        course.curveZ = at.x;
        const int pieces = int(std::ceil(stretch.length));
        const float startSlope = slope;
        for (int piece = 1; piece <= pieces; ++piece) {
            const float middle = Lerp(startSlope, stretch.endSlope, (piece - 0.5f) / pieces);
            const float length = stretch.length / pieces;
            at += Vec2(std::cos(Radians(middle)), std::sin(Radians(middle))) * length;
            course.profile.push_back(at);
        }
        slope = stretch.endSlope;
    }
    course.lipZ = at.x;
    course.lipY = at.y;
    course.finalY = at.y - lipDrop;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Course";
    for (const Vec2& point : course.profile) {
        mesh->positions.push_back({-courseHalfWidth, point.y, point.x});
        mesh->positions.push_back({courseHalfWidth, point.y, point.x});
    }
    for (std::uint32_t index = 0; index + 1 < course.profile.size(); ++index) {
        const std::uint32_t left = 2 * index, right = left + 1, nextLeft = left + 2, nextRight = left + 3;
        mesh->indices.insert(mesh->indices.end(), {left, nextLeft, right, right, nextLeft, nextRight});
    }
    SceneObject& road = SceneObject::Create("Road");
    road.tag = "Road";
    road.layer = Layer::Ground;
    road.Add<MeshCollider>().SetMesh(mesh);

    // The final ground begins under the lip and goes on far beyond any jump.
    SceneObject& final = Place("Final Ground", {0, course.finalY - 0.5f, course.lipZ + 500});
    final.tag = "FinalGround";
    final.layer = Layer::Ground;
    final.Add<BoxCollider>().SetSize({2 * courseHalfWidth, 1, 1000});
    return course;
}

Car BuildCar(Vec3 position) {
    constexpr float halfTrack = 0.8f, halfBase = 1.35f, wheelHeight = -0.2f;
    Car car;
    SceneObject& root = Place("Car", position);
    root.layer = Layer::Actor;

    SceneObject& shell = SceneObject::Create("Shell", &root);
    shell.tag = "Car";
    auto& box = shell.Add<BoxCollider>();
    box.SetSize({1.8f, 0.7f, 4});
    box.SetMaterial({.friction = 0, .bounciness = 0});

    for (const Vec3& place : {Vec3(-halfTrack, wheelHeight, halfBase), Vec3(halfTrack, wheelHeight, halfBase),
                              Vec3(-halfTrack, wheelHeight, -halfBase), Vec3(halfTrack, wheelHeight, -halfBase)}) {
        SceneObject& holder = SceneObject::Create("Wheel", &root);
        holder.GetTransform().SetLocalPosition(place);
        auto& wheel = holder.Add<WheelCollider>();
        wheel.radius = 0.4f;
        wheel.suspensionDistance = 0.3f;
        wheel.suspensionSpring = {.spring = 70000, .damper = 4000, .targetPosition = 0.5f};
        wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 1.2f;
        car.wheels.push_back(&wheel);
    }

    auto& body = root.Add<Rigidbody>();
    body.SetMass(1200);
    body.SetDrag(0.08f);
    body.SetAngularDrag(0.05f);
    body.SetCenterOfMass({0, -0.2f, 0});
    car.body = &body;
    return car;
}

}  // namespace Pelmora::PhysicsFixtures
