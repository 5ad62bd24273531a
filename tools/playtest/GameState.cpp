/*
 * Translates the state of the game's singletons into JSON fields, a sentence for error messages
 * and two yes-or-no checks. Everything is read afresh from the panels manager, the game manager
 * and the wallet at each call, and nothing is kept here. Each singleton may be absent, so every
 * function tests its pointer before reading through it. The idle check goes further than the
 * navigator's values and also asks the scene for the start button.
 */
#include "playtest/GameState.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Interface.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/run/GameManager.h"
#include "platform/desktop/ModalDialog.h"
#include "playtest/Controls.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::Playtest {

namespace {

using TamblinUi::PanelsManager;

template <class E>
Json Named(E value) {
    return std::string(NameOf(value));
}

Json LastRun(const RunRecord& run) {
    Json record = Json::Object{};
    record.Set("finishReached", run.finishReached);
    record.Set("failed", run.failed);
    record.Set("jumpShare", run.jumpShare);
    record.Set("place", run.place);
    // A run without a grade gets an explicit null, so the field is there either way.
    record.Set("grade", run.grade ? Named(*run.grade) : Json());
    record.Set("seconds", run.seconds);
    record.Set("secondsAfterLanding", run.secondsAfterLanding);
    return record;
}

}  // namespace

void AddGameFields(Json& state) {
    const PanelsManager* navigator = PanelsManager::instance.Get();
    state.Set("screen", navigator ? Named(navigator->currentScreen) : Json());
    state.Set("popup", navigator ? Named(navigator->currentPopup) : Json());
    state.Set("view", navigator ? Named(navigator->currentViewType) : Json());
    state.Set("dialog", Desktop::ModalDialog::OpenKind());

    // The two owners are tested separately: a missing wallet empties only the coins, while a
    // missing game manager empties the level, car, upgrade and last run fields.
    const GameManager* game = GameManager::instance.Get();
    const VirtualCurrencyManager* wallet = VirtualCurrencyManager::instance.Get();
    state.Set("level", game ? Json(game->currentLevel) : Json());
    state.Set("selectedLevel", game ? Json(game->currentSelectedLevel) : Json());
    state.Set("coins", wallet ? Json(wallet->Get(VcType::Coins)) : Json());
    state.Set("car", game ? Json(game->currentSelectedCar) : Json());
    state.Set("engine", game ? Json(game->UpgradeLevelEngine()) : Json());
    state.Set("boost", game ? Json(game->UpgradeLevelBoost()) : Json());
    state.Set("income", game ? Json(game->UpgradeLevelIncome()) : Json());
    state.Set("lastRun", game ? LastRun(game->lastRun) : Json());
}

std::string WhereThePlayerIs() {
    const PanelsManager* navigator = PanelsManager::instance.Get();
    if (!navigator) return "there is no interface";
    return Format("the screen is {}, the popup {} and the view {}", NameOf(navigator->currentScreen),
                  NameOf(navigator->currentPopup), NameOf(navigator->currentViewType));
}

bool MenuStandsIdle() {
    const PanelsManager* navigator = PanelsManager::instance.Get();
    // The view type has to be Screen as well, because the screen and popup values alone do not
    // tell which kind of view is current.
    if (!navigator || navigator->currentViewType != TamblinUi::ViewType::Screen ||
        navigator->currentScreen != TamblinUi::Screen::Game || navigator->currentPopup != TamblinUi::Popup::None ||
        Desktop::ModalDialog::OpenKind() != "None") {
        return false;
    }
    // FindControl can fall back to an active object that is not visible, so finding the button is
    // not enough; it must also be reachable by a touch.
    const SceneObject* start = FindControl("buttonStartGame");
    return start && start->IsActiveInHierarchy() && Interface::IsReachable(*start);
}

bool ResultStands() {
    const PanelsManager* navigator = PanelsManager::instance.Get();
    return navigator && navigator->currentViewType == TamblinUi::ViewType::Screen &&
           navigator->currentScreen == TamblinUi::Screen::Result;
}

}  // namespace Pelmora::Playtest
