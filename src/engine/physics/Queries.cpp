/*
 * Answers rays, sweeps and overlaps by running Bullet's tests with callbacks of its own. Each
 * question first brings the world up to date through PreparedWorld; Bullet then asks Meets which
 * objects count, and the callback gathers what was hit. Hits are turned from Bullet objects and
 * child indices into colliders through PhysicsWorld::ColliderOf. Lists are sorted before they are
 * returned, so their order does not hang on the order in which Bullet reports.
 */
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora {
namespace {

using Convert::FromBullet;
using Convert::ToBullet;

// How far a question looks at most, m, for those that ask without limit.
constexpr float farthest = 100000;

// Whether a question with this mask meets a collision object.
bool Meets(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    // For proxies of a collision world, Bullet keeps the collision object in m_clientObject. An
    // object without contact response is taken for a trigger.
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object->hasContactResponse() && triggers == QueryTriggers::Ignore) return false;
    // Child 0 can speak for a whole compound, because every collider on a body takes the layer of
    // the body's object.
    const Collider* collider = PhysicsWorld::ColliderOf(object, 0);
    return collider && mask.Contains(collider->CollisionLayer());
}

// The ray's child shape is told through the triangle index when the object is a compound.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : 0;
}

// Finds the nearest hit and remembers which child of a compound it struck, which Bullet's own
// callback does not keep. Overriding needsCollision replaces Bullet's group and mask test, so
// layer pairs that ignore each other do not affect the ray.
class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRay(btVector3 from, btVector3 to, LayerMask mask, QueryTriggers triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Meets(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a hit only when it is no farther than the best so far, so the last child
        // stored belongs to the nearest hit.
        child = ChildOf(result.m_localShapeInfo);
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int child = 0;

private:
    LayerMask mask;
    QueryTriggers triggers;
};

// Gathers hits along the whole ray, in whatever order Bullet finds them; RaycastAll sorts them
// later.
class EveryRay : public btCollisionWorld::RayResultCallback {
public:
    EveryRay(btVector3 from, btVector3 to, LayerMask mask, QueryTriggers triggers)
        : from(from), to(to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Meets(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        // The fraction is never lowered from its initial 1, so skipping this hit does not shorten
        // the ray for the others.
        if (!collider) return m_closestHitFraction;
        // Depending on the shape, Bullet gives the normal in world axes or in the object's own;
        // the latter needs the object's rotation.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({collider, result.m_hitFraction, FromBullet(normal.normalized())});
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;  // keeps looking along the whole ray
    }

    struct Hit {
        Collider* collider;
        float fraction;
        Vec3 normal;
    };
    std::vector<Hit> hits;
    btVector3 from, to;

private:
    LayerMask mask;
    QueryTriggers triggers;
};

// The counterpart of ClosestRay for a swept shape: it too keeps the child index along with the
// nearest hit.
class ClosestSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ClosestSweep(btVector3 from, btVector3 to, LayerMask mask, QueryTriggers triggers)
        : ClosestConvexResultCallback(from, to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Meets(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int child = 0;

private:
    LayerMask mask;
    QueryTriggers triggers;
};

// Gathers the colliders that touch a probe shape. Bullet reports contact points, not pairs, so one
// collider may turn up several times.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(LayerMask mask, QueryTriggers triggers) : mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Meets(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/, int index0,
                             const btCollisionObjectWrapper* second, int /*part1*/, int index1) override {
        // Bullet also reports points that are near but still apart. A positive distance is a gap;
        // exactly 0 counts as touching.
        if (point.getDistance() > 0) return 0;
        // One side is the question's own shape, which belongs to no collider.
        Collider* collider = PhysicsWorld::ColliderOf(first->getCollisionObject(), index0);
        // The probe may come as either side of the pair, so the second is tried when the first has
        // no collider.
        if (!collider) collider = PhysicsWorld::ColliderOf(second->getCollisionObject(), index1);
        // Keeps one entry per collider: a box that meets the probe at four points is listed once.
        if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }
    std::vector<Collider*> found;

private:
    LayerMask mask;
    QueryTriggers triggers;
};

// Questions must reach the world through here: colliders changed since the last step are rebuilt
// by Prepare, and a test without it could meet their old shapes.
PhysicsWorld& PreparedWorld() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.Prepare();
    return world;
}

// A ray with its limits settled. Bullet reports hits as fractions from 0 to 1 between `from` and
// `to`; multiplied by `length` they become metres.
struct Ray {
    btVector3 from;
    btVector3 to;
    Vec3 direction;
    float length;
};

std::optional<Ray> MakeRay(Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 unit = Normalized(direction);
    // Bullet needs a finite end point, so an unlimited ray ends at `farthest`. From the origin
    // along (0, 0, 2) with a limit of 50, the ray ends at (0, 0, 50), and a hit at fraction 0.3
    // lies 15 m away.
    const float length = std::min(maxDistance, farthest);
    // Written as a negation so that NaN is refused along with zero and negative lengths. Callers
    // answer a missing ray with no hit.
    if (unit == Vec3(0) || !(length > 0)) return std::nullopt;
    return Ray{ToBullet(origin), ToBullet(origin + unit * length), unit, length};
}

std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                               QueryTriggers triggers) {
    PhysicsWorld& world = PreparedWorld();
    // The probe lives only for this call and is never added to the world. It borrows the shape,
    // which must last until the test is done.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    Overlaps overlaps(mask, triggers);
    world.Bullet().contactTest(&probe, overlaps);
    // Serial numbers give the order in which the colliders began to run.
    std::sort(overlaps.found.begin(), overlaps.found.end(), [](const Collider* a, const Collider* b) {
        return PhysicsWorld::SerialOf(*a) < PhysicsWorld::SerialOf(*b);
    });
    return overlaps.found;
}

}  // namespace

Rigidbody* RaycastHit::Body() const {
    // Needs a hit that came from a query: a default RaycastHit has a null collider. The pointer
    // does not keep the collider alive either.
    return collider->AttachedRigidbody();
}

SceneObject& RaycastHit::Object() const {
    return collider->Object();
}

namespace Physics {

Vec3 Gravity() {
    return PhysicsWorld::Instance().gravity;
}

void SetGravity(Vec3 value) {
    PhysicsWorld::Instance().gravity = value;
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayerCollision(a, b, ignore);
}

bool LayersCollide(Layer a, Layer b) {
    return PhysicsWorld::Instance().LayersCollide(a, b);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
    const auto ray = MakeRay(origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    ClosestRay closest(ray->from, ray->to, mask, triggers);
    PreparedWorld().Bullet().rayTest(ray->from, ray->to, closest);
    if (!closest.hasHit()) return std::nullopt;
    Collider* collider = PhysicsWorld::ColliderOf(closest.m_collisionObject, closest.child);
    if (!collider) return std::nullopt;
    // The fraction runs along the clamped ray, so it is multiplied by ray->length and not by
    // maxDistance, which may be infinite.
    return RaycastHit{collider, FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
                      closest.m_closestHitFraction * ray->length};
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    const auto ray = MakeRay(origin, direction, maxDistance);
    if (!ray) return {};
    EveryRay every(ray->from, ray->to, mask, triggers);
    PreparedWorld().Bullet().rayTest(ray->from, ray->to, every);
    std::vector<RaycastHit> hits;
    for (const auto& hit : every.hits) {
        const float distance = hit.fraction * ray->length;
        hits.push_back({hit.collider, origin + ray->direction * distance, hit.normal, distance});
    }
    // Distances are compared exactly, since a tolerance would break the ordering that sorting
    // relies on. Equal ones go by serial number, and a stable sort leaves hits on the same
    // collider as they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : PhysicsWorld::SerialOf(*a.collider) < PhysicsWorld::SerialOf(*b.collider);
    });
    return hits;
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggers triggers) {
    const auto ray = MakeRay(origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    // A negative radius becomes 0, which sweeps a single point.
    btSphereShape ball(std::max(radius, 0.0f));
    ClosestSweep closest(ray->from, ray->to, mask, triggers);
    const btQuaternion still = btQuaternion::getIdentity();
    PreparedWorld().Bullet().convexSweepTest(&ball, btTransform(still, ray->from), btTransform(still, ray->to),
                                             closest);
    if (!closest.hasHit()) return std::nullopt;
    Collider* collider = PhysicsWorld::ColliderOf(closest.m_hitCollisionObject, closest.child);
    if (!collider) return std::nullopt;
    // The point lies on the surface that was struck, while the distance is that of the ball's
    // middle. A ball of radius 0.5 swept 20 m towards a wall 10 m off stops at a fraction of about
    // 0.475: the distance is 9.5, the point at 10.
    return RaycastHit{collider, FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
                      closest.m_closestHitFraction * ray->length};
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    const btSphereShape ball(std::max(radius, 0.0f));
    return Overlap(ball, btTransform(btQuaternion::getIdentity(), ToBullet(center)), mask, triggers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                  QueryTriggers triggers) {
    // The sign of an extent is dropped, so (-1, 2, 3) asks about the same box as (1, 2, 3).
    const btBoxShape box(ToBullet(glm::abs(halfExtents)));
    return Overlap(box, Convert::ToBullet(center, rotation), mask, triggers);
}

}  // namespace Physics
}  // namespace Pelmora
