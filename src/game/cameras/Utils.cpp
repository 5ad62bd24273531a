#include "game/cameras/Utils.h"

#include <cmath>

namespace Pelmora::Utils {
namespace {

float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Angles past the half turn, folded back so that the two halves can be compared.
float Fold(float degrees) {
    return degrees > 180 ? degrees - 180 : degrees;
}

bool PastHalf(float degrees) {
    return degrees > 180;
}

}  // namespace

float ClampAngle(float angle, float min, float max) {
    angle = Wrap(angle);
    min = Wrap(min);
    max = Wrap(max);
    const bool aboveMin = PastHalf(angle) == PastHalf(min) ? Fold(angle) > Fold(min) : Fold(angle) < Fold(min);
    const float result = aboveMin ? angle : min;
    const bool belowMax = PastHalf(max) == PastHalf(result) ? Fold(result) < Fold(max) : Fold(result) > Fold(max);
    return belowMax ? result : max;
}

}  // namespace Pelmora::Utils
