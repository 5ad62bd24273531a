#pragma once

namespace Pelmora::Utils {

// Keeps an angle, in degrees, within the arc from `min` to `max` that may cross 0; all three are taken modulo 360.
float ClampAngle(float angle, float min, float max);

}  // namespace Pelmora::Utils
