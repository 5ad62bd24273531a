#pragma once

namespace Pelmora {

class DataNode;

// How a surface rubs and bounces. Where two surfaces meet, their values are multiplied, so a frictionless body slides
// on any ground.
struct PhysicMaterial {
    float friction = 0.6f;  // 0 slides freely
    float bounciness = 0;   // 0 to 1: the share of the approach speed that comes back
};

// An object with "friction" and "bounciness".
void Read(const DataNode& node, PhysicMaterial& out);

}  // namespace Pelmora
