/*
 * Checks the developer menu: that it appears only when the runtime option is on, that it opens and
 * closes, and that its controls change the game's settings along with their labels.
 * BootAsDeveloper restarts the game with the option set and keeps the menu's pointer; after that,
 * tests either tap the buttons on screen or call the menu's methods directly.
 */
#include <vector>

#include "../UiSceneFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/game/widgets/UIDebugController.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

class DeveloperMenuTest : public UiSceneTest {
protected:
    // The option goes in through Restart, before Boot builds the interface. The menu is read
    // afterwards, since a pointer from an earlier boot would belong to the scene that was
    // restarted.
    void BootAsDeveloper() {
        RuntimeOptions options = Options();
        options.developer = true;
        Restart(options);
        Boot();
        ASSERT_TRUE(Panels::debugController);
        menu = Panels::debugController.Get();
    }

    UIDebugController* menu = nullptr;
};

TEST_F(DeveloperMenuTest, IsThereOnlyUnderTheDeveloperSwitch) {
    Boot();
    EXPECT_FALSE(Panels::debugController->Object().IsActiveInHierarchy());
    BootAsDeveloper();
    EXPECT_TRUE(menu->Object().IsActiveInHierarchy());
    Tap(menu->buttonToggleDebug->Object());
    RunSeconds(0.5f);
    EXPECT_TRUE(menu->isActive);
    Tap(menu->buttonUiDisableQteComponent->Object());
    EXPECT_TRUE(Game().uiDisableQteComponent);
    EXPECT_TRUE(menu->pImageUiDisableQteComponent->Object().IsActiveSelf());
    Tap(menu->buttonToggleDebug->Object());
    RunSeconds(0.5f);
    EXPECT_FALSE(menu->isActive);
    EXPECT_FALSE(menu->containerDebugContent->IsActiveSelf());
}

TEST_F(DeveloperMenuTest, ThePhysicsStepWalksItsThreeValuesBothWays) {
    BootAsDeveloper();
    struct Case {
        float from;
        bool increase;
        float to;
    };
    // Increase steps along 0.02, 0.01333, 0.01666 and decrease steps back, wrapping from 0.02 to
    // 0.01666; the direction is that of the list, not of size. A value outside the list, such as
    // 0.015, stays as it is.
    const std::vector<Case> cases = {
        {0.02f, true, 0.01333f},  {0.01333f, true, 0.01666f}, {0.01666f, false, 0.01333f},
        {0.01333f, false, 0.02f}, {0.02f, false, 0.01666f},   {0.015f, true, 0.015f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Time::SetFixedStep(c.from);
        if (c.increase) {
            menu->FixedTimestepIncrease();
        } else {
            menu->FixedTimestepDecrease();
        }
        EXPECT_EQ(Time::FixedStep(), c.to);
        EXPECT_NE(menu->textFixedTimestep->GetText().find("FFEA00"), std::string::npos);
    }
}

TEST_F(DeveloperMenuTest, LevelsStopAtZeroAndTheCountdownSpeedFlips) {
    BootAsDeveloper();
    for (int i = 0; i < 30; ++i) menu->DecreaseUpgradeBoost();
    EXPECT_EQ(Game().UpgradeLevelBoost(), 0);
    EXPECT_EQ(menu->textLvlBoost->GetText(), "Lvl boost: 0");
    // One press gives level 1 at once, so the presses made at zero were not counted below it.
    menu->IncreaseUpgradeBoost();
    EXPECT_EQ(menu->textLvlBoost->GetText(), "Lvl boost: 1");

    // Both buttons do the same: 1 becomes 2, while 2 and the unlisted 1.5 become 1.
    const std::vector<std::pair<float, float>> flips = {{1, 2}, {2, 1}, {1.5f, 1}};
    for (const auto& [from, to] : flips) {
        Game().uiCountdownDurationTimescale = from;
        menu->DecreaseCountdownTimescale();
        EXPECT_EQ(Game().uiCountdownDurationTimescale, to);
        // The first button has already changed the value, so it is put back before the second is
        // tried.
        Game().uiCountdownDurationTimescale = from;
        menu->IncreaseCountdownTimescale();
        EXPECT_EQ(Game().uiCountdownDurationTimescale, to);
    }
}

}  // namespace
}  // namespace Pelmora
