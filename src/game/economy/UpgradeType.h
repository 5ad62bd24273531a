#pragma once

namespace Pelmora {

// The three upgrades. Engine raises the car's strength, boost its boost capacity, income the coins of a run.
enum class UpgradeType { Boost = 0, Engine = 1, Income = 2 };

}  // namespace Pelmora
