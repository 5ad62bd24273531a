#pragma once

namespace Pelmora::UpgradePrices {

// The remote price slope m and base b.
struct Tuning {
    int slope = 100;
    int base = 0;
};

// The remote "UpgradePriceModifier" and "UpgradePriceBase".
Tuning Remote();

// The coin price of the step from `level` to the next. It grows in five linear tiers whose slopes are m, then
// truncate(1.5 m), 2m, 3m and 4m, turning at levels 50, 100, 150 and 200. A negative slope or base counts as 0, and
// the price stops at the largest int rather than wrapping round, so it is never negative.
int GetUpgradePrice(int level, Tuning tuning = Remote());

}  // namespace Pelmora::UpgradePrices
