/*
 * Turns vectors and quaternions into Bullet's types and back, and poses into Bullet's, with no
 * change of axes or units.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

// Between the engine's vectors and the simulation's.
namespace Pelmora::Convert {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
// Quat takes w first, whereas btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Pelmora::Convert
