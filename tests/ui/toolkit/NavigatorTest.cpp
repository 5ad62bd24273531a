/*
 * Follows the navigator through screen changes, stacked popups, screens shown on front, the touch
 * blocker and the back key. Each test sends requests to PanelsManager, lets scaled time pass and
 * then compares the view type, the current panels and the active objects. The view type is the
 * central state: while it is Tweening, a request may be refused, dropped or kept for later,
 * depending on its kind. The fixture's fixed delay of 0.25 seconds makes the moments between those
 * states predictable.
 */
#include "NavigatorFixture.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"

namespace Pelmora::TamblinUi {
namespace {

TEST_F(NavigatorTest, TheRegistryStartsOnTheIntroWithEveryOtherPanelHidden) {
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_EQ(Navigator().currentScreen, Screen::Intro);
    EXPECT_TRUE(Panels::intro.object->IsActiveSelf());
    for (const auto& [screen, panel] : screens) {
        // CarSelect is left out of this check, so its state at the start is not asserted.
        if (screen != Screen::Intro && screen != Screen::CarSelect) {
            EXPECT_FALSE(panel->Object().IsActiveSelf());
        }
    }
    EXPECT_FALSE(Panels::touchBlocker.object->IsActiveSelf());
    // None has no panel, so callers get a null pointer and must test for it.
    EXPECT_EQ(Panels::ScreenPanelOf(Screen::None), nullptr);
}

TEST_F(NavigatorTest, AScreenChangeAnimatesOutThenInAndRefusesRequestsMeanwhile) {
    std::vector<std::string> calls;
    // The four callbacks mark the start and end of the exit and of the entry. Only the first runs
    // inside the call; the others wait for the panels' delays.
    Navigator().ChangeScreen(
        Screen::Game, false, [&] { calls.push_back("out"); }, [&] { calls.push_back("out finished"); },
        [&] { calls.push_back("in"); }, [&] { calls.push_back("in finished"); });
    EXPECT_EQ(Navigator().currentViewType, ViewType::Tweening);
    // The target is held here during the transition and goes back to None once the entry is
    // complete.
    EXPECT_EQ(Navigator().nextScreen, Screen::Game);
    EXPECT_EQ(calls, std::vector<std::string>{"out"});

    Navigator().ShowScreenOnFront(Screen::Result);  // refused while tweening
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"out", "out finished", "in", "in finished"}));
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
    EXPECT_EQ(Navigator().previousScreen, Screen::Intro);
    EXPECT_EQ(Navigator().nextScreen, Screen::None);
    EXPECT_FALSE(ScreenOf(Screen::Intro).Object().IsActiveSelf());
    EXPECT_FALSE(ScreenOf(Screen::Result).Object().IsActiveSelf());

    // A change asked for while one runs is dropped.
    Navigator().ChangeScreen(Screen::Result);
    // The first change is still in its exit, so this request is neither run now nor kept for
    // later.
    Navigator().ChangeScreen(Screen::WorldSelect);
    Settle();
    EXPECT_EQ(Navigator().currentScreen, Screen::Result);
    EXPECT_FALSE(ScreenOf(Screen::WorldSelect).Object().IsActiveSelf());

    // The screen already current is no change.
    Navigator().ChangeScreen(Screen::Game);
    Settle();
    Navigator().ChangeScreen(Screen::Game);
    // Checked without letting time pass: a change that had started would show Tweening here.
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_TRUE(ScreenOf(Screen::Game).Object().IsActiveSelf());

    // Without animations a whole change ends inside the call.
    Navigator().ChangeScreen(Screen::Result, true);
    // No time passes before these checks, since the exit and the entry both ran in the call.
    EXPECT_EQ(Navigator().currentScreen, Screen::Result);
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);

    // None takes the screen away and leaves the view settled, with no successor.
    Navigator().ChangeScreen(Screen::None);
    // The view type is settled straight away, although the old panel still needs its 0.25 seconds
    // to leave.
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    Settle();
    EXPECT_FALSE(ScreenOf(Screen::Result).Object().IsActiveSelf());
    // No other screen entered, so the last one keeps its place as current even though it is
    // hidden.
    EXPECT_EQ(Navigator().currentScreen, Screen::Result);
}

TEST_F(NavigatorTest, TheTouchBlockerIsLiftedAfterEveryScreenEntry) {
    // Neighbouring entries differ, because asking for the current screen would start no entry.
    // Game comes twice, so a return to a screen visited before is covered too.
    for (const Screen screen : {Screen::Game, Screen::Result, Screen::WorldSelect, Screen::CarSelect, Screen::Game}) {
        Panels::touchBlocker->Enable(true);
        EXPECT_TRUE(Panels::touchBlocker.object->IsActiveSelf());
        // Raising the blocker also turns the back key off, so lifting it after the entry has to
        // restore both.
        EXPECT_EQ(BackButtonController::Instance().currentBackState, BackButtonController::BackState::Disabled);
        ChangeTo(screen);
        EXPECT_EQ(Navigator().currentScreen, screen);
        EXPECT_FALSE(Panels::touchBlocker.object->IsActiveSelf());
        EXPECT_EQ(BackButtonController::Instance().currentBackState, BackButtonController::BackState::Enabled);
    }
}

TEST_F(NavigatorTest, APopupAskedForBeforeTheViewSettlesOpensAfterTheNextScreenEntry) {
    // The intro doesn't open the popup. The request is kept in a single place, which a later
    // request overwrites.
    Navigator().ShowPopup(Popup::Rate);  // on the intro
    Navigator().ChangeScreen(Screen::Game);
    Navigator().ShowPopup(Popup::FreeCar);  // while tweening: replaces the first request
    // At 0.55 seconds the exit has ended at 0.25 and the entry at 0.5, so the popup is 0.05
    // seconds into its own entry. It is already active, but the view type is still Tweening.
    RunSeconds(2 * animationSeconds + 0.05f);
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
    EXPECT_EQ(Navigator().currentViewType, ViewType::Tweening);
    EXPECT_TRUE(PopupOf(Popup::FreeCar).Object().IsActiveSelf());
    EXPECT_FALSE(PopupOf(Popup::Rate).Object().IsActiveSelf());
    Settle();
    EXPECT_EQ(Navigator().currentViewType, ViewType::Popup);
    EXPECT_EQ(Navigator().currentPopup, Popup::FreeCar);
    // One entry in the list confirms that the replaced request left nothing behind.
    EXPECT_EQ(Navigator().activePopups.size(), 1u);
}

TEST_F(NavigatorTest, PopupsStackInOrderAndCloseFromTheTop) {
    ChangeTo(Screen::Game);
    Navigator().DismissCurrentPopup();  // none open: nothing happens
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);

    // The second request arrives during the first popup's entry and is kept, unlike one made
    // during a closing.
    Navigator().ShowPopup(Popup::Settings);
    Navigator().ShowPopup(Popup::NationalitySelection);  // opens over the first when its entry ends
    EXPECT_EQ(Navigator().currentViewType, ViewType::Tweening);
    Settle();
    EXPECT_EQ(Navigator().currentViewType, ViewType::Popup);
    EXPECT_EQ(Navigator().currentPopup, Popup::NationalitySelection);
    // The sorting order follows the place in the stack, counted from 0, so the newer popup is
    // drawn above.
    EXPECT_EQ(PopupOf(Popup::Settings).canvas->sortingOrder, 0);
    EXPECT_EQ(PopupOf(Popup::NationalitySelection).canvas->sortingOrder, 1);

    Navigator().DismissCurrentPopup();
    EXPECT_EQ(Navigator().currentViewType, ViewType::Tweening);
    Navigator().ShowPopup(Popup::Rate);  // while one closes: dropped
    // When the top popup has gone, the one below becomes current again without a new entry being
    // requested.
    Settle();
    EXPECT_EQ(Navigator().currentViewType, ViewType::Popup);
    EXPECT_EQ(Navigator().currentPopup, Popup::Settings);
    EXPECT_FALSE(PopupOf(Popup::NationalitySelection).Object().IsActiveSelf());
    EXPECT_FALSE(PopupOf(Popup::Rate).Object().IsActiveSelf());

    // Closing through the popup itself must end in the same state as closing through the
    // navigator.
    PopupOf(Popup::Settings).DismissPopup();
    Settle();
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_EQ(Navigator().currentPopup, Popup::None);
    EXPECT_TRUE(Navigator().activePopups.empty());
}

// Two popups are open when the change is asked for. The request closes one of them and is then
// remembered by a flag until the stack is empty.
TEST_F(NavigatorTest, AScreenChangeWaitsForThePopupsToClose) {
    ChangeTo(Screen::Game);
    Navigator().ShowPopup(Popup::Settings);
    Settle();
    Navigator().ShowPopup(Popup::NationalitySelection);
    Settle();

    bool callbackRan = false;
    Navigator().ChangeScreen(Screen::Result, false, [&] { callbackRan = true; });
    Settle();
    // Only the top popup closed; the change waits for the player to close the other.
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
    EXPECT_EQ(Navigator().currentPopup, Popup::Settings);
    // The flag marks the pending change. It must be cleared once the change has run, or a later
    // dismissal could set off another one.
    EXPECT_TRUE(Navigator().isHidingPopupWithScreenChange);

    // Closing the last popup resumes the change. Its exit, the old screen's exit and the new
    // screen's entry take 3 * 0.25 = 0.75 seconds, within the 1.1 seconds of Settle.
    Navigator().DismissCurrentPopup();
    Settle();
    EXPECT_EQ(Navigator().currentScreen, Screen::Result);
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_FALSE(Navigator().isHidingPopupWithScreenChange);
    EXPECT_FALSE(callbackRan);  // the resumed change runs without the first request's callbacks
}

TEST_F(NavigatorTest, AScreenShownOnFrontGivesTheScreenUnderneathBack) {
    ChangeTo(Screen::Game);
    Navigator().ShowScreenOnFront(Screen::WorldSelect);
    Settle();
    EXPECT_EQ(Navigator().currentScreen, Screen::WorldSelect);
    // Unlike a change, showing on front leaves the previous screen active below.
    EXPECT_TRUE(ScreenOf(Screen::Game).Object().IsActiveSelf());

    int finished = 0;
    Navigator().HideScreenOnFront(false, [&] { ++finished; });
    Settle();
    // The callback must run exactly once, after the front screen has left.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Navigator().currentScreen, Screen::Game);
    EXPECT_EQ(Navigator().currentViewType, ViewType::Screen);
    EXPECT_FALSE(Navigator().screenOnFrontActive);
    EXPECT_FALSE(ScreenOf(Screen::WorldSelect).Object().IsActiveSelf());
}

// Where the back key goes, from each settled state and from the states in which it is ignored.
TEST_F(NavigatorTest, TheBackKeyReachesOnlyTheScreensAndPopupsThatAnswerIt) {
    // Settled leaves the navigator as it is, Tweening forces the view type, and Disabled raises
    // the touch blocker.
    enum class Setup { Settled, Tweening, Disabled };
    struct Case {
        Screen screen;
        Popup popup;
        Setup setup;
        bool screenAnswers;
        bool popupCloses;
    };
    // With a popup open the screen below never gets the key. Settings and NationalitySelection
    // close on it, FreeCar and Rate stay open, and the intro ignores it.
    const Case cases[] = {
        {Screen::Intro, Popup::None, Setup::Settled, false, false},
        {Screen::Game, Popup::None, Setup::Settled, true, false},
        {Screen::Result, Popup::None, Setup::Settled, true, false},
        {Screen::WorldSelect, Popup::None, Setup::Settled, true, false},
        {Screen::CarSelect, Popup::None, Setup::Settled, true, false},
        {Screen::Game, Popup::None, Setup::Tweening, false, false},
        {Screen::Game, Popup::None, Setup::Disabled, false, false},
        {Screen::Game, Popup::Settings, Setup::Settled, false, true},
        {Screen::Game, Popup::NationalitySelection, Setup::Settled, false, true},
        {Screen::Game, Popup::FreeCar, Setup::Settled, false, false},
        {Screen::Game, Popup::Rate, Setup::Settled, false, false},
        {Screen::Game, Popup::Settings, Setup::Disabled, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.screen)) + " " + std::string(NameOf(c.popup)) + " " +
                     std::to_string(int(c.setup)));
        // The cases share one scene, so the screen is changed only when the previous case left a
        // different one.
        if (Navigator().currentScreen != c.screen) ChangeTo(c.screen);
        if (c.popup != Popup::None) {
            Navigator().ShowPopup(c.popup);
            Settle();
        }
        // The counter carries on from case to case, so the check uses the difference.
        const int before = ScreenOf(c.screen).backKeys;
        // Saved before the view type is forced below, so that it can be put back afterwards.
        const ViewType settled = Navigator().currentViewType;
        // No animation is behind this value, so nothing would end it. The test has to restore it
        // itself.
        if (c.setup == Setup::Tweening) Navigator().currentViewType = ViewType::Tweening;
        if (c.setup == Setup::Disabled) Panels::touchBlocker->Enable(true);

        InputFeed::KeyDown(Key::Escape);
        RunFrames();
        EXPECT_EQ(ScreenOf(c.screen).backKeys - before, c.screenAnswers ? 1 : 0);
        if (c.popup != Popup::None) {
            // A popup that answers needs its closing delay before the navigator stops naming it as
            // current.
            Settle();
            EXPECT_EQ(Navigator().currentPopup == Popup::None, c.popupCloses);
        }

        // Back to the plain screen for the next case.
        Navigator().currentViewType = settled == ViewType::Tweening ? ViewType::Screen : settled;
        Panels::touchBlocker->Disable(true);
        // Popups that ignored the key are closed here. The view type has to be restored first,
        // since a popup refuses to be dismissed while it is Tweening.
        if (Navigator().currentPopup != Popup::None) {
            Navigator().DismissCurrentPopup();
            Settle();
        }
    }
}

}  // namespace
}  // namespace Pelmora::TamblinUi
