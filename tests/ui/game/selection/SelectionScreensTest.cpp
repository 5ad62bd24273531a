/*
 * Opens the world and car screens from the menu and checks what their cards show and do, along
 * with the back key and leftovers after many visits. BootAt stores the progress before the scene
 * loads, and the Open helpers press the menu's own buttons, so they need the game screen in front.
 * Cards are then looked up by id, and their actions are often called directly, as a card may be
 * scrolled out of reach. Outcomes are read from the navigator, the game and car managers, the coin
 * balance and the toast. Tests that open a screen again first go back to the menu.
 */
#include <cctype>
#include <string>
#include <vector>

#include "../UiSceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/CarsManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/DistanceCounter.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/screens/UISelectionScreen.h"
#include "ui/game/widgets/UICar.h"
#include "ui/game/widgets/UICarSelectController.h"
#include "ui/game/widgets/UILevel.h"
#include "ui/game/widgets/UILevelSelectController.h"
#include "ui/game/widgets/UIWorldSeparator.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using TamblinUi::Screen;

class SelectionScreensTest : public UiSceneTest {
protected:
    void BootAt(int currentLevel, int selectedLevel) {
        // The current level is how far the player has come and the selected level is the one to be
        // played. Both must be in the save before Boot, so that the game starts from them.
        SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, currentLevel);
        SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, selectedLevel);
        Boot();
    }

    // Opens a screen from the menu by its button, and lets it settle.
    void Open(Button& button) {
        Tap(button.Object());
        RunSeconds(1);
    }
    void OpenWorlds() { Open(*Panels::game->buttonWorldSelect); }
    void OpenCars() { Open(*Panels::game->buttonCarSelect); }

    template <class T>
    static T& Below(const SceneObject& root) {
        std::vector<T*> found = const_cast<SceneObject&>(root).FindAllInChildren<T>();
        EXPECT_FALSE(found.empty());
        return *found.front();
    }
    static UILevel& LevelCard(int id) {
        // Level ids start at 1 and the list at 0, so level 1 is entry 0. An id outside the list
        // makes at() throw instead of reading past the end.
        return *Below<UILevelSelectController>(Panels::worldSelect->Object()).levels.at(std::size_t(id - 1));
    }
    static UICar& CarCard(int id) {
        // Car ids start at 0, so unlike a level's the id is the index itself.
        return *Below<UICarSelectController>(Panels::carSelect->Object()).cars.at(std::size_t(id));
    }
    static std::string Toast() {
        // A hidden toast gives an empty string even if its label still holds the last message.
        const auto& toast = *Panels::notificationController;
        return toast.textNotificationMsg->Object().IsActiveInHierarchy() ? toast.textNotificationMsg->GetText() : "";
    }
    // The toast shows its message in capitals.
    static std::string Shouted(std::string message) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // can hold. It works byte by byte, which suits the English messages compared here.
        for (char& letter : message) letter = char(std::toupper(static_cast<unsigned char>(letter)));
        return message;
    }
    static std::int64_t Coins() { return VirtualCurrencyManager::instance->Get(VcType::Coins); }
};

TEST_F(SelectionScreensTest, ALevelCardPlaysOnlyAnOpenLevelOtherThanTheSelectedOne) {
    struct Case {
        const char* name;
        int tapped;
        int selectedAfter;
        Screen screenAfter;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"an earlier level is replayed", 1, 1, Screen::Game, ""},
        {"the selected level stays", 3, 3, Screen::WorldSelect,
         ScriptLocalization::Notifications_In_Game::Level_already_selected()},
        {"a locked level stays shut", 6, 3, Screen::WorldSelect,
         ScriptLocalization::Notifications_In_Game::Level_locked()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // With level 3 both reached and selected, level 1 is open, 3 is the selected one and 6 is
        // locked. Each case restarts, so a replay of level 1 can't change the selection the next
        // case expects.
        BootAt(3, 3);
        OpenWorlds();
        ASSERT_EQ(Navigator().currentScreen, Screen::WorldSelect);
        UILevel& card = LevelCard(c.tapped);
        // The list centres the selected level, so the tapped card is reached through its own action.
        card.LevelAction();
        RunSeconds(1);
        EXPECT_EQ(Game().currentSelectedLevel, c.selectedAfter);
        EXPECT_EQ(Navigator().currentScreen, c.screenAfter);
        // An empty toast in the table means that none is checked, not that none may show.
        if (!c.toast.empty()) {
            EXPECT_EQ(Toast(), Shouted(c.toast));
        }
    }
}

TEST_F(SelectionScreensTest, LevelCardsShowTheTableAndTheirOwnRecords) {
    // A record made on level 1 reads the same whichever level is selected.
    SaveDataManager::SetFloat(ProjectConstants::ppBestJump + std::string("1"), 150);
    BootAt(4, 4);
    OpenWorlds();
    struct Case {
        int id;
        LevelState state;
        bool completed, button, comingSoon, indicator;
    };
    // With the current level at 4, levels below it are finished, 4 itself is unlocked and later
    // ones are locked. The rows 28 and 29 hold the border between locked levels, which keep a
    // button, and coming ones, which have none.
    const std::vector<Case> cases = {
        {1, LevelState::Finished, true, true, false, false},
        {3, LevelState::Finished, true, true, false, false},
        {4, LevelState::Unlocked, false, true, false, true},
        {5, LevelState::Locked, false, true, false, false},
        {28, LevelState::Locked, false, true, false, false},
        {29, LevelState::ComingSoon, false, false, true, false},
        {32, LevelState::ComingSoon, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const UILevel& card = LevelCard(c.id);
        EXPECT_EQ(card.levelStateLevel, c.state);
        EXPECT_EQ(card.textLevel->GetText(), "Level " + std::to_string(c.id));
        EXPECT_EQ(card.textCompleted->Object().IsActiveSelf(), c.completed);
        EXPECT_EQ(card.textLevel->color == ProjectConstants::colorGold, c.completed);
        EXPECT_EQ(card.buttonLevelAction->Object().IsActiveSelf(), c.button);
        EXPECT_EQ(card.textComingSoon->Object().IsActiveSelf(), c.comingSoon);
        EXPECT_EQ(card.pImageIndicatorCurrentLevel->Object().IsActiveSelf(), c.indicator);
        // Only level 1 has a stored jump, so the other cards must hide their record label.
        EXPECT_EQ(card.textBestJumpDistance->Object().IsActiveSelf(), c.id == 1);
    }
    // The expected text is worked out for level 1, the level the jump was made on. Cards that used
    // the selected level instead would disagree after the selection changes below.
    const std::string record = DistanceCounter::instance->GetJumpDistanceInMetersOnly(150, 1);
    EXPECT_EQ(LevelCard(1).textBestJumpDistance->GetText(), record);
    Tap(Panels::worldSelect->buttonBack->Object());
    RunSeconds(1);
    // Changed while the list is closed: on the next opening the current mark must move from card 4
    // to card 2, while the record on card 1 stays the same.
    Game().currentSelectedLevel = 2;
    OpenWorlds();
    EXPECT_EQ(LevelCard(1).textBestJumpDistance->GetText(), record);
    EXPECT_TRUE(LevelCard(2).isCurrentLevel);
    EXPECT_FALSE(LevelCard(4).isCurrentLevel);
}

TEST_F(SelectionScreensTest, WorldHeadersNameEachWorldAndItsSecondVisit) {
    const std::vector<std::string> names = {"City",   "Bridge",   "Night City",   "Docks",
                                            "City 2", "Bridge 2", "Night City 2", "???"};
    Boot();
    OpenWorlds();
    const auto& headers = Below<UILevelSelectController>(Panels::worldSelect->Object()).worldSeparators;
    ASSERT_EQ(headers.size(), names.size());
    for (std::size_t world = 0; world < names.size(); ++world)
        EXPECT_EQ(headers[world]->textWorldName->GetText(), names[world]) << world;
}

TEST_F(SelectionScreensTest, ACarCardSellsForCoinsAndSelects) {
    struct Case {
        const char* name;
        int coins;  // the balance before the tap
        int car;
        std::int64_t coinsAfter;
        CarState stateAfter;
        int currentAfter;
        Screen screenAfter;
        std::string toast;
    };
    // In turn, on one save.
    const std::vector<Case> cases = {
        {"bought with coins and selected", 800, 1, 300, CarState::Unlocked, 1, Screen::Game, ""},
        {"too few coins", 1199, 2, 1199, CarState::LockedVc, 1, Screen::CarSelect,
         ScriptLocalization::Notifications_In_Game::Not_enough_coins()},
        {"an owned car is selected for nothing", 50, 0, 50, CarState::Unlocked, 0, Screen::Game, ""},
        {"a store car is not sold for coins", 100000, 12, 100000, CarState::LockedInApp, 0, Screen::CarSelect, ""},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualCurrencyManager& coins = *VirtualCurrencyManager::instance;
        // Takes away the whole balance before adding the row's amount, so that coins left by the
        // last row don't count.
        coins.Subtract(VcType::Coins, int(coins.Get(VcType::Coins)));
        coins.Add(VcType::Coins, c.coins);
        OpenCars();
        ASSERT_EQ(Navigator().currentScreen, Screen::CarSelect);
        CarCard(c.car).CarAction();
        // The toast is read early, while it is up; the balance and the screen are read only after
        // another second, when the change of screen is over.
        RunSeconds(0.3f);
        if (!c.toast.empty()) {
            EXPECT_EQ(Toast(), Shouted(c.toast));
        }
        RunSeconds(1);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(CarsManager::instance->GetCarData(c.car)->currentCarState, c.stateAfter);
        EXPECT_EQ(CarsManager::instance->CurrentCarId(), c.currentAfter);
        EXPECT_EQ(Game().currentSelectedCar, c.currentAfter);
        // Stops the test on a mismatch, because the rows that follow open the car screen from the
        // menu and would fail for the wrong reason.
        ASSERT_EQ(Navigator().currentScreen, c.screenAfter);
        // A row that selects a car is already back on the game screen. A refused one stays here
        // and has to leave by the back button, or the next OpenCars could not reach the menu's
        // button.
        if (c.screenAfter == Screen::CarSelect) {
            Tap(Panels::carSelect->buttonBack->Object());
            RunSeconds(1);
        }
    }
}

TEST_F(SelectionScreensTest, CarCardsShowWhatTheirButtonDoes) {
    Boot();
    OpenCars();
    EXPECT_FALSE(CarCard(0).buttonCarAction->Object().IsActiveSelf()) << "the current car has no button";
    EXPECT_TRUE(CarCard(0).textCarSelected->Object().IsActiveSelf());
    // The same 500 that the purchase test sees leave the balance, followed by the coin sprite's
    // markup.
    EXPECT_EQ(CarCard(1).textButtonCarActionPrice->GetText(), "500" + std::string(ProjectConstants::fontSpriteCoin));
    EXPECT_TRUE(CarCard(1).imageCoverLock->Object().IsActiveSelf());
    EXPECT_EQ(CarCard(12).textCarName->GetText(), "Future car");
}

TEST_F(SelectionScreensTest, OpeningEachScreenFiftyTimesLeavesNothingBehind) {
    Boot();
    // The first showing builds the lists.
    OpenWorlds();
    Tap(Panels::worldSelect->buttonBack->Object());
    RunSeconds(1);
    OpenCars();
    Tap(Panels::carSelect->buttonBack->Object());
    RunSeconds(1);
    // Counted after one visit to each screen, so that the lists built on first showing belong to
    // the baseline. From here on a visit may add nothing that stays.
    const int objects = Scenes::ObjectCount();
    const int tweens = Tweens::Count();
    for (int round = 0; round < 50; ++round) {
        OpenWorlds();
        // Stops at the first round that fails to open, with its number, instead of repeating the
        // failure through the remaining rounds.
        ASSERT_EQ(Navigator().currentScreen, Screen::WorldSelect) << round;
        Tap(Panels::worldSelect->buttonBack->Object());
        RunSeconds(1);
        OpenCars();
        ASSERT_EQ(Navigator().currentScreen, Screen::CarSelect) << round;
        Tap(Panels::carSelect->buttonBack->Object());
        RunSeconds(1);
    }
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
    // Fifty rounds make even one object or tween left per visit show as a clear difference, and
    // the equality fails for a single one.
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(Tweens::Count(), tweens);
}

TEST_F(SelectionScreensTest, TheBackKeyLeavesASelectionScreenOnlyOnceItHasSettled) {
    Boot();
    Tap(Panels::game->buttonWorldSelect->Object());
    // Sent right after the tap, while the screen is still coming in. It is dropped and not kept
    // for later, as the screen is still open a second afterwards; the same key then closes it.
    InputFeed::KeyDown(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(Navigator().currentScreen, Screen::WorldSelect) << "a press during the entry does nothing";
    InputFeed::KeyDown(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
}

}  // namespace
}  // namespace Pelmora
