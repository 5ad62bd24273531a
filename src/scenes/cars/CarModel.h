#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/io/DataNode.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/shapes/Finishes.h"

namespace Pelmora {

// One shape of a car's looks, in the car's own metres: y up from the ground under it, z forward, x to the right.
struct CarPart {
    enum class Shape { Profile, Box, Cylinder };
    Shape shape = Shape::Box;

    std::vector<Vec2> sideView;  // Profile: its outline as [z, y] points, counter-clockwise drawn with z to the right
    float width = 1;             // Profile: m across
    Vec3 size{1};                // Box: m; Cylinder: radius, length along x and unused
    Vec3 at{0};                  // the middle of a box or cylinder; a profile's middle across is at.x
    Vec3 euler{0};               // Box: degrees
    float bevel = 0;             // m
    int sides = 12;              // Cylinder
    bool mirrored = false;       // also stands at -x
    Color color;
    Finish finish = Finish::Matte;
};

// A car's wheels: all four alike, placed by their base and track.
struct CarWheels {
    float radius = 0.4f;    // m
    float width = 0.3f;     // m, as drawn
    float base = 2.7f;      // m between the axles
    float track = 1.6f;     // m between the middles of the two wheels of an axle
    float offsetZ = 0;      // m of the wheels' middle ahead of the body's
    float travel = 0.3f;    // m
    float spring = 70000;   // N/m
    float damper = 4000;    // N·s/m
    float friction = 1.2f;  // grip along and across
    float mass = 20;        // kg
    Color tyre = Color::FromHex(0x1E2026);
    Color rim = Color::FromHex(0xC9CED6);
};

// The numbers of a car's rigid body.
struct CarBody {
    float mass = 1200;              // kg
    Vec3 size{1.8f, 0.7f, 4};       // m, of the box that collides
    float clearance = 0.35f;        // m from the ground to the box
    float centerOfMassDrop = 0.2f;  // m below the box's middle
    float drag = 0.08f;
    float angularDrag = 0.05f;
    BodyConstraints constraints = BodyConstraints::None;
};

// A car as its model file describes it: "cars/models/car00.json" and so on.
struct CarModel {
    CarBody body;
    CarWheels wheels;
    std::vector<CarPart> parts;
    std::optional<DataNode> behaviour;  // the game's objects and components on the car; see Behaviour.h

    static CarModel Load(const std::string& resource);
};

}  // namespace Pelmora
