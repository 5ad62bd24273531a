/*
 * Holds the opening picture for a fixed real time, then switches to the game screen and starts
 * what the menu depends on: music, distances, best jump, the result screen's ad counter and the
 * free car offer. Init only starts the routine, and Opening does the rest after its wait. Managers
 * and panels are reached through shared pointers that are tested before use, so an absent one
 * skips its own step and leaves the others to run.
 */
#include "ui/game/screens/UIScreenIntro.h"

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/run/BestJumpController.h"
#include "game/run/GameManager.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

constexpr const char* unlockFirstCarKey = "UnlockFirstCar";    // 1 until the free car was offered
constexpr const char* timeToUnlockCarKey = "TimeToUnlockCar";  // when it is due, in microseconds since the epoch
constexpr const char* rpInitValueCloseResultWithoutAds = "initValueCloseResultWithoutAds";
constexpr int defaultInitValueCloseResultWithoutAds = 2;

}  // namespace

void UIScreenIntro::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageBackground);
}

void UIScreenIntro::Init() {
    StartRoutine(Opening());
}

Routine UIScreenIntro::Opening() {
    co_await Wait::RealSeconds(holdSeconds);
    TamblinUi::PanelsManager::Instance().ChangeScreen(TamblinUi::Screen::Game, false,
                                                      [this] { PreapreUiComponents(); });
    if (AudioManager::instance) AudioManager::instance->MusicMenuFadeIn();
    if (GameManager::instance) GameManager::instance->PrepareDistances();
    if (BestJumpController::instance) BestJumpController::instance->Enable();
    if (Panels::result)
        Panels::result->closeResultWithoutAds =
            RemoteParameters::GetParameter(rpInitValueCloseResultWithoutAds, defaultInitValueCloseResultWithoutAds);
    OfferFreeCarWhenDue();
}

// Returns when the flag is no longer 1 or no time was stored (-1). With a due time of 12:00 and
// five early minutes, a check at 11:56 compares 12:01 and offers the car; at 11:54 it compares
// 11:59 and returns.
void UIScreenIntro::OfferFreeCarWhenDue() {
    if (SaveDataManager::GetInt(unlockFirstCarKey, 1) != 1) return;
    const std::int64_t due = SaveDataManager::GetLong(timeToUnlockCarKey, -1);
    if (due < 0) return;
    const auto soon = WallClock::Now() + std::chrono::minutes(freeCarEarlyMinutes);
    if (std::chrono::duration_cast<std::chrono::microseconds>(soon.time_since_epoch()).count() <= due) return;
    // The callback captures nothing of this screen, which may be inactive by then, and tests the
    // manager again when it fires.
    CallAfter(freeCarDelay, [] {
        if (GameManager::instance) GameManager::instance->ShowNewCarToCollect();
    });
}

void UIScreenIntro::PreapreUiComponents() {
    if (Panels::game && Panels::game->upgradesController) {
        UIUpgradesController& row = *Panels::game->upgradesController;
        // The row points at the manager's own list, not at a copy, and gets it before the setup
        // call.
        if (GameManager::instance) row.upgrades = &GameManager::instance->upgrades;
        row.TrySetupUpgrades();
    }
}

void UIScreenIntro::AnimateOut(bool ignoreAnimations) {
    // Shared by both ways out, so the panels manager is told of the end with or without the fade.
    const auto finish = [this] {
        imageBackground->SetObjectActive(false);
        Object().SetActive(false);
        TamblinUi::PanelsManager::Instance().ScreenAnimateOutFinished();
    };
    if (ignoreAnimations) {
        finish();
        return;
    }
    UiTweens::Fade(*imageBackground, 0, fadeSeconds).SetEase(Ease::InQuart).SetLink(*this).OnComplete(finish);
}

}  // namespace Pelmora
