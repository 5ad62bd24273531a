/*
 * Prices an upgrade step with one closed formula per tier, so no earlier level has to be summed.
 * The terms are added and multiplied in saturating 64-bit arithmetic, and only the finished price
 * is narrowed to an int.
 */
#include "game/economy/UpgradePrices.h"

#include <algorithm>
#include <cstdint>

#include "game/economy/Saturating.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"

namespace Pelmora::UpgradePrices {
namespace {

using Coins = std::int64_t;

Coins Times(Coins a, Coins b) {
    return Saturating::Multiply(a, b);
}

Coins Sum(std::initializer_list<Coins> terms) {
    Coins total = 0;
    for (const Coins term : terms) total = Saturating::Add(total, term);
    return total;
}

}  // namespace

Tuning Remote() {
    const Tuning defaults;
    return {RemoteParameters::GetParameter(ProjectConstants::rpUpgradePriceModifier, defaults.slope),
            RemoteParameters::GetParameter(ProjectConstants::rpUpgradePriceBase, defaults.base)};
}

int GetUpgradePrice(int level, Tuning tuning) {
    const Coins m = std::max(tuning.slope, 0);
    const Coins b = std::max(tuning.base, 0);
    // Truncated once, before it is multiplied by any level count: a slope of 101 gives 151, not
    // 151.5.
    const Coins h = Saturating::Truncate(1.5f * static_cast<float>(m));
    const Coins L = level;

    Coins price = 0;
    if (L <= 49) {
        price = Sum({b, Times(m, L)});
    } else if (L <= 99) {
        // With m = 100 and b = 0, level 49 costs 4900 and level 50 costs 4900 + 150 = 5050.
        price = Sum({b, Times(49, m), Times(h, L - 49)});
    } else if (L <= 149) {
        price = Sum({b, Times(m, 2 * L - 149), Times(50, h)});
    } else if (L <= 199) {
        price = Sum({b, Times(50, h), Times(m, 3 * L - 298)});
    } else {
        // The constants make the tiers join: with the same numbers level 199 costs 37400, and
        // level 200 costs 14900 + 7500 + 15400 = 37800, one step of 4m.
        price = Sum({b, Times(149, m), Times(50, h), Times(m, 4 * L - 646)});
    }
    // A negative level falls into the first tier and can give a sum below 0, which becomes 0 here.
    return Saturating::Narrow(std::max<Coins>(price, 0));
}

}  // namespace Pelmora::UpgradePrices
