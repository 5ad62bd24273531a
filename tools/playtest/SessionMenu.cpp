// The way back to the idle menu, as a player finds it: answer what stands in front, then wait for the menu to settle.

#include <span>
#include <vector>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "playtest/Controls.h"
#include "playtest/GameState.h"
#include "playtest/Session.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::Playtest {

namespace {

using TamblinUi::PanelsManager;

constexpr double menuSeconds = 60;  // of the virtual clock, before the menu counts as lost

// The desktop dialogs' answers that lead on without spending anything.
constexpr std::string_view dialogAnswers[] = {"buttonAccept", "buttonCloseAd", "buttonCancel"};

// What answers the current popup, screen or run on the way to the menu, as the controls' names: the free car is taken,
// the offers, the personalization and the language list are dismissed, the result continues by whichever of its two
// buttons shows, and a run is skipped. None where the back key serves.
std::vector<std::string_view> AnswersTo(const PanelsManager& navigator) {
    using TamblinUi::Popup;
    using TamblinUi::Screen;
    switch (navigator.currentPopup) {
        case Popup::FreeCar: return {"buttonCarAction"};
        case Popup::IapIncentiveAds: return {"Popup - No Ads/buttonDismissPopup"};
        case Popup::Rate: return {"Popup - Rate/buttonDismissPopup"};
        case Popup::PlayerPersonalization: return {"Popup - Player Personalization/buttonContinue"};
        case Popup::LanguageSelection: return {"Popup - Language Selection/buttonDismissPopup"};
        case Popup::None: break;
        default: return {};
    }
    switch (navigator.currentScreen) {
        case Screen::Result: return {"buttonContinue", "buttonContinueAlone"};
        case Screen::Game: return {"buttonGameSkip"};
        default: return {};
    }
}

}  // namespace

bool Session::TapFirstOf(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const SceneObject* control = FindControl(name); control && IsTappable(*control)) {
            TapControl(*control);
            return true;
        }
    }
    return false;
}

void Session::StepTowardsMenu() {
    // The dialogs stand over everything, whatever the view does below them.
    if (TapFirstOf(dialogAnswers)) return;
    const PanelsManager* navigator = PanelsManager::instance.Get();
    // Taps are refused while the view moves, and the intro leads on by itself.
    if (!navigator || navigator->currentViewType == TamblinUi::ViewType::Tweening ||
        navigator->currentScreen == TamblinUi::Screen::Intro) {
        return;
    }
    const auto answers = AnswersTo(*navigator);
    if (answers.empty()) {
        InputFeed::KeyDown(Key::Escape);
    } else {
        TapFirstOf(answers);
    }
}

void Session::Menu(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) throw CommandFailed("menu takes no arguments");
    LiftFinger();
    const bool idle = RunUntil(menuSeconds, [this] {
        if (MenuStandsIdle()) return true;
        StepTowardsMenu();
        return false;
    });
    if (!idle)
        throw CommandFailed(Format("the menu did not stand idle within {} s: {}", menuSeconds, WhereThePlayerIs()));
}

}  // namespace Pelmora::Playtest
