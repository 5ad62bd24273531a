/*
 * Computes strength and boost time from upgrade levels by straight lines that flatten after a
 * certain level, with both branches meeting there.
 */
#include "game/vehicle/VehicleStrength.h"

namespace Pelmora::VehicleStrength {

float HalvedOnHardLevels(float value, int selectedLevel) {
    // 1.4 becomes 1.2, while 0.8 rises to 0.9.
    return selectedLevel >= halvedFromLevel ? 1 + (value - 1) * 0.5f : value;
}

float PlayerSpeedModifier(int engineLevel, int selectedLevel) {
    const float modifier = engineLevel <= 7 ? 1 + 0.05f * engineLevel : 1.35f + 0.02f * (engineLevel - 7);
    return HalvedOnHardLevels(modifier, selectedLevel);
}

float RivalSpeedModifier(int engineLevel, float engineUpgradeModifier) {
    const float me = engineUpgradeModifier;
    // The modifier scales the gain, not the base: level 7 with modifier 2 gives 1.7.
    return engineLevel <= 7 ? 1 + 0.05f * engineLevel * me : 1 + 0.35f * me + 0.02f * (engineLevel - 7) * me;
}

float MaxBoost(int boostLevel, float boostUpgradeModifier) {
    const float mb = boostUpgradeModifier;
    // Level 12 with modifier 1 gives 0.8 + 0.8 + 0.1 = 1.7.
    return boostLevel <= 10 ? 0.8f + 0.08f * boostLevel * mb : 0.8f + 0.8f * mb + 0.05f * (boostLevel - 10) * mb;
}

}  // namespace Pelmora::VehicleStrength
