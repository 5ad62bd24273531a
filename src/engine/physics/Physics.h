#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

// The simulated world: its gravity, which layers meet, and questions about where things are. Questions see the pose of
// the last step and every collider as it stands now.
namespace Pelmora {

class Collider;
class Rigidbody;
class SceneObject;

// Whether rays and overlaps meet triggers.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // m from the start, along the direction

    Rigidbody* Body() const;
    SceneObject& Object() const;
};

}  // namespace Pelmora

namespace Pelmora::Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

Vec3 Gravity();  // m/s²
void SetGravity(Vec3 value);

// Every pair of layers meets until told otherwise. Rays and overlaps go by their masks alone.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
bool LayersCollide(Layer a, Layer b);

// Directions need not have length 1. The hit that lies nearest wins; the start point lies outside any shape it meets.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = unlimited,
                                  LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);

// Every collider along the ray, the nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = unlimited,
                                   LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);

// A ball of `radius` swept along the ray; the distance is how far its middle got.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = unlimited,
                                     LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);

// The colliders that touch the shape, in the order in which they began to run.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::Ignore);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0),
                                  LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);

}  // namespace Pelmora::Physics
