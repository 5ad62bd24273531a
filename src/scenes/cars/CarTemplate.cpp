/*
 * Turns a CarModel into a tree of scene objects. The parts are gathered into one mesh for each
 * finish, then the car gets its body, collision box and four wheels, and the model's behaviour is
 * applied last, when all of these exist. Heights are measured up from the car's origin, which lies
 * level with the lowest point of the drawn tyres; +z is the front and -x the left.
 */
#include "scenes/cars/CarTemplate.h"

#include <map>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/Behaviour.h"
#include "scenes/cars/CarModel.h"
#include "scenes/shapes/MeshBuilder.h"

namespace Pelmora {

namespace {

constexpr int wheelSides = 12;
constexpr float rimShare = 0.62f;          // of the wheel's radius
constexpr float tyreBevel = 0.06f;         // m
constexpr float restingLoadShare = 0.25f;  // of the car's weight on each wheel
constexpr float gravity = 9.81f;           // m/s²

void AddPart(MeshBuilder& mesh, const CarPart& part, float side) {
    const Vec3 at{part.at.x * side, part.at.y, part.at.z};
    switch (part.shape) {
        case CarPart::Shape::Profile: mesh.AddProfile(part.sideView, at.x, part.width, part.color, part.bevel); break;
        case CarPart::Shape::Box:
            mesh.AddBox(at, part.size, part.color, FromEuler({part.euler.x, part.euler.y * side, part.euler.z * side}));
            break;
        case CarPart::Shape::Cylinder:
            mesh.AddCylinder(at, part.size.x, part.size.y, part.sides, part.color, part.bevel);
            break;
    }
}

// A tyre with a rim standing out of it on the outer side (+x for `side` 1).
SharedMesh BuildWheel(const CarWheels& wheels, float side) {
    MeshBuilder mesh("Wheel");
    mesh.AddCylinder({0, 0, 0}, wheels.radius, wheels.width, wheelSides, wheels.tyre, tyreBevel);
    // The shift of 0.02 and the extra width of 0.02 put the rim's outer face 0.03 m beyond the
    // tyre and sink its inner face 0.01 m into it. With side 1 and a tyre 0.2 m wide, the rim runs
    // from x -0.09 to 0.13.
    mesh.AddCylinder({side * 0.02f, 0, 0}, wheels.radius * rimShare, wheels.width + 0.02f, wheelSides, wheels.rim);
    // Spokes, so that the turning shows.
    for (int spoke = 0; spoke < 2; ++spoke) {
        mesh.AddBox({side * (wheels.width * 0.5f + 0.015f), 0, 0}, {0.02f, wheels.radius * rimShare * 1.9f, 0.07f},
                    wheels.tyre, AngleAxis(float(spoke) * 90, Axis::right));
    }
    return mesh.Build();
}

// The spring rate must not be 0, since the resting extension is found by dividing by it.
void AddWheel(SceneObject& car, const std::string& name, const CarModel& model, float x, float z) {
    const CarWheels& wheels = model.wheels;
    // Where the spring settles under the car's weight, so that at rest the tyre stands on the ground under the car.
    const float sag = model.body.mass * gravity * restingLoadShare / wheels.spring;
    const float restingExtension = wheels.travel * 0.5f + sag;

    SceneObject& object = SceneObject::Create(name, &car);
    object.GetTransform().SetLocalPosition({x, wheels.radius + restingExtension, z});
    auto& wheel = object.Add<WheelCollider>();
    wheel.radius = wheels.radius;
    wheel.suspensionDistance = wheels.travel;
    wheel.suspensionSpring = {wheels.spring, wheels.damper, 0.5f};
    wheel.mass = wheels.mass;
    wheel.forwardFriction.stiffness = wheels.friction;
    wheel.sidewaysFriction.stiffness = wheels.friction;

    SceneObject& visual = SceneObject::Create(name + " Visual", &object);
    // Takes back the extension that raised the collider, so the drawn wheel's centre starts one
    // radius above the car's origin. With radius 0.35 and extension 0.25 the collider sits at 0.6
    // and the visual at 0.35.
    visual.GetTransform().SetLocalPosition({0, -restingExtension, 0});
    auto& renderer = visual.Add<MeshRenderer>();
    // The sign of x tells left from right, so that the rim faces away from the car on both sides.
    renderer.mesh = BuildWheel(wheels, x < 0 ? -1.0f : 1.0f);
    renderer.castShadows = true;
}

}  // namespace

SceneObject& BuildCar(const std::string& name, const std::string& modelResource, SceneObject* parent) {
    const CarModel model = CarModel::Load(modelResource);
    SceneObject& car = SceneObject::Create(name, parent);
    car.layer = Layer::Actor;

    // The looks, one object for each finish.
    std::map<Finish, MeshBuilder> byFinish;
    for (const CarPart& part : model.parts) {
        // Only the first part of a finish creates its mesh; later parts find it and add to it.
        MeshBuilder& mesh = byFinish.try_emplace(part.finish, std::string(NameOf(part.finish))).first->second;
        AddPart(mesh, part, 1);
        if (part.mirrored) AddPart(mesh, part, -1);
    }
    Finishes finishes;
    for (const auto& [finish, mesh] : byFinish) {
        SceneObject& looks = AddMeshObject(std::string(NameOf(finish)), car, mesh.Build(), finishes.For(finish), false);
        looks.Get<MeshRenderer>().castShadows = finish != Finish::Glass;
    }
    const auto& wheelMaterial = finishes.For(Finish::Matte);

    const CarBody& body = model.body;
    // The box's underside lies at the clearance: 0.3 with a height of 1 puts the centre at 0.8.
    // The centre of mass is then lowered from there by centerOfMassDrop.
    const Vec3 boxCenter{0, body.clearance + body.size.y * 0.5f, 0};
    auto& rigidbody = car.Add<Rigidbody>();
    rigidbody.SetMass(body.mass);
    rigidbody.SetDrag(body.drag);
    rigidbody.SetAngularDrag(body.angularDrag);
    rigidbody.SetCenterOfMass(boxCenter - Vec3(0, body.centerOfMassDrop, 0));
    rigidbody.SetConstraints(body.constraints);
    auto& box = car.Add<BoxCollider>();
    box.SetSize(body.size);
    box.SetCenter(boxCenter);
    box.SetMaterial({0, 0});

    const CarWheels& wheels = model.wheels;
    const float halfTrack = wheels.track * 0.5f;
    const float halfBase = wheels.base * 0.5f;
    // A base of 2.6 with offsetZ 0.1 puts the front axle at z 1.4 and the rear one at -1.2.
    AddWheel(car, "WheelFL", model, -halfTrack, wheels.offsetZ + halfBase);
    AddWheel(car, "WheelFR", model, halfTrack, wheels.offsetZ + halfBase);
    AddWheel(car, "WheelRL", model, -halfTrack, wheels.offsetZ - halfBase);
    AddWheel(car, "WheelRR", model, halfTrack, wheels.offsetZ - halfBase);
    // AddWheel sets no material, so this must run after all four wheels are added. Renderers that
    // already have one keep it.
    for (auto* renderer : car.FindAllInChildren<MeshRenderer>()) {
        if (renderer->materials.empty()) renderer->SetSharedMaterial(wheelMaterial);
    }

    if (model.behaviour) ApplyBehaviour(car, *model.behaviour);
    return car;
}

}  // namespace Pelmora
