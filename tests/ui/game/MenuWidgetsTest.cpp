/*
 * Checks two menu widgets against the coin balance: the counter that runs up or down to it, and
 * the upgrade button that shows whether it reaches the price. The tests change the balance through
 * VirtualCurrencyManager and read the result from the widgets' texts and colours. Each case sets
 * its starting balance directly, so it does not build on the coins left by the one before.
 */
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/widgets/UIUpgradeButton.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/game/widgets/UIVirtualCurrency.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

class MenuWidgetsTest : public UiSceneTest {
protected:
    static VirtualCurrencyManager& Coins() { return *VirtualCurrencyManager::instance; }
    static Text& Counter() { return *Scenes::Find("Canvas - Coins")->Get<UIVirtualCurrency>().textVcAmount; }
    // An index without a button makes at throw, rather than read past the list.
    static UIUpgradeButton& Upgrade(int index) { return *Panels::game->upgradesController->upgradeButtons.at(index); }
};

TEST_F(MenuWidgetsTest, TheCoinCounterCountsToEveryNewBalance) {
    struct Case {
        const char* name;
        std::int64_t start;
        int change;  // added, or spent when negative
        const char* end;
    };
    const std::vector<Case> cases = {
        {"a reward", 1000, 250, "1250"},
        {"a purchase", 1250, -300, "950"},
        {"into the thousands", 9000, 3500, "12.5k"},
        {"just short of them", 9000, 999, "9999"},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coins().Set(VcType::Coins, int(c.start));
        if (c.change > 0) {
            Coins().Add(VcType::Coins, c.change);
        } else {
            Coins().Subtract(VcType::Coins, -c.change);
        }
        RunFrames(1);
        // A purchase turns the order round: 1250 with a change of -300 gives low 950 and high
        // 1250.
        const std::int64_t low = std::min<std::int64_t>(c.start, c.start + c.change);
        const std::int64_t high = std::max<std::int64_t>(c.start, c.start + c.change);
        RunSeconds(0.2f);
        // Midway the count stands between the balances before and after.
        if (high < 10000) {
            // Only counts below 10000 get here: a larger one may be shortened, and stoll would
            // read "12.5k" as 12.
            const std::int64_t shown = std::stoll(Counter().GetText());
            EXPECT_GT(shown, low);
            EXPECT_LT(shown, high);
        }
        RunSeconds(0.5f);
        EXPECT_EQ(Counter().GetText(), c.end);
    }
}

TEST_F(MenuWidgetsTest, AnUpgradeShowsItsPriceAndGreysOutWhenTheCoinsDoNotReach) {
    Boot();
    UIUpgradeButton& engine = Upgrade(1);
    // The index alone does not prove which upgrade the button sells.
    ASSERT_EQ(engine.currentUpgradeType, UpgradeType::Engine);
    const int price = engine.priceUpgrade;
    // With a price of 0 the cases below would contradict one another, as having no coins would
    // already be enough.
    ASSERT_GT(price, 0);
    EXPECT_EQ(engine.textUpgradePrice->GetText(), std::to_string(price));

    struct Case {
        const char* name;
        int coins;
        bool affordable;
    };
    const std::vector<Case> cases = {{"none", 0, false}, {"one short", price - 1, false}, {"exactly", price, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coins().Set(VcType::Coins, c.coins);
        Panels::game->upgradesController->RefreshData();
        EXPECT_EQ(engine.IsAffordable(), c.affordable);
        // White must match affordability both ways, so a button that stays white or stays grey
        // fails.
        EXPECT_EQ(engine.imageBgInside->color == Colors::white, c.affordable);
    }

    // Short of coins, a tap spends nothing and raises nothing.
    Coins().Set(VcType::Coins, price - 1);
    Panels::game->upgradesController->RefreshData();
    const int level = Game().upgrades.Level(UpgradeType::Engine);
    Tap(engine.buttonUpgrade->Object());
    EXPECT_EQ(Game().upgrades.Level(UpgradeType::Engine), level);
    EXPECT_EQ(Coins().Get(VcType::Coins), price - 1);

    // With exactly the price, the tap spends it all, and the button shows the next price, now out of reach.
    Coins().Set(VcType::Coins, price);
    Panels::game->upgradesController->RefreshData();
    Tap(engine.buttonUpgrade->Object());
    EXPECT_EQ(Game().upgrades.Level(UpgradeType::Engine), level + 1);
    EXPECT_EQ(Coins().Get(VcType::Coins), 0);
    // No RefreshData follows this tap, so the button must have brought its own texts up to date.
    EXPECT_EQ(engine.textCurrentLevel->GetText(), std::to_string(level + 1));
    EXPECT_EQ(engine.textUpgradePrice->GetText(), std::to_string(Game().GetUpgradePrice(UpgradeType::Engine)));
    // With 0 coins left, any price above 0 is out of reach.
    EXPECT_FALSE(engine.IsAffordable());
}

}  // namespace
}  // namespace Pelmora
