#pragma once

// How strong a car is, from the upgrade levels. From level 17 on the courses are steeper, and upgrades count half.
namespace Pelmora::VehicleStrength {

// The selected level from which upgrades count half.
inline constexpr int halvedFromLevel = 17;

// The player's car strength at engine level L: 1 + 0.05 L up to level 7, then 0.02 a level.
float PlayerSpeedModifier(int engineLevel, int selectedLevel);

// A rival's strength before its random spread, with the remote engine modifier.
float RivalSpeedModifier(int engineLevel, float engineUpgradeModifier);

// Seconds of boost at boost level L with the remote boost modifier: 0.8 + 0.08 L up to level 10, then 0.05 a level.
float MaxBoost(int boostLevel, float boostUpgradeModifier);

// Halves what `value` adds to 1, from level 17 on.
float HalvedOnHardLevels(float value, int selectedLevel);

}  // namespace Pelmora::VehicleStrength
