/*
 * Turns each game moment into one or more named events and passes them to FnkSDKWrapper. Fixed
 * names are sent directly; names or parameters that depend on a level, product, car or upgrade
 * come from AnalyticsEvents first. Nothing is stored, so each call stands alone and repeated calls
 * send repeated events.
 */
#include "sdk/game/Analytics.h"

#include "engine/core/EnumNames.h"
#include "sdk/game/AnalyticsEvents.h"
#include "sdk/game/FnkSDKWrapper.h"

namespace Pelmora {
namespace {

// Events without parameters take the one-argument overload, so no empty map is passed on.
void Send(const AnalyticsEvent& event) {
    if (event.parameters.empty()) {
        FnkSDKWrapper::SendEvent(event.name);
    } else {
        FnkSDKWrapper::SendEvent(event.name, event.parameters);
    }
}

}  // namespace

void Analytics::OnStartGame() {
    FnkSDKWrapper::SendEvent("game_start");
}

void Analytics::OnGameFail() {
    FnkSDKWrapper::SendEvent("game_fail");
}

void Analytics::OnLevelStart(int level_id) {
    Send(AnalyticsEvents::LevelStart(level_id));
}

void Analytics::OnLevelFail(int level_id) {
    Send(AnalyticsEvents::LevelFail(level_id));
}

void Analytics::OnLevelCompleted(int level_id) {
    // Level 7 sends two events, level 100 only the general one.
    for (const AnalyticsEvent& event : AnalyticsEvents::LevelCompleted(level_id)) Send(event);
}

void Analytics::OnVideoPerLevelStarted(int level_id) {
    Send(AnalyticsEvents::VideoPerLevelStarted(level_id));
}

void Analytics::OnVideoPerLevelFinished(int level_id) {
    Send(AnalyticsEvents::VideoPerLevelFinished(level_id));
}

void Analytics::OnVideoForContinue(int level_id) {
    Send(AnalyticsEvents::VideoForContinue(level_id));
}

void Analytics::OnTryQuit() {
    FnkSDKWrapper::SendEvent("back_try_quit");
}

void Analytics::OnQuit() {
    FnkSDKWrapper::SendEvent("back_quit");
}

void Analytics::OnInAppPurchaseSuccess(std::string_view id) {
    Send(AnalyticsEvents::PurchaseSuccess(id));
}

void Analytics::OnInAppPurchaseFail(std::string_view id) {
    Send(AnalyticsEvents::PurchaseFail(id));
}

void Analytics::OnInAppRestoreSuccess() {
    FnkSDKWrapper::SendEvent("restore_purchase_success");
}

void Analytics::OnInAppRestoreFail() {
    FnkSDKWrapper::SendEvent("restore_purchase_fail");
}

void Analytics::OnUpgrade(UpgradeType type, int level) {
    // An empty optional means that this level is not reported, so nothing is sent.
    if (const auto event = AnalyticsEvents::Upgrade(type, level)) Send(*event);
}

void Analytics::OnUnlockCar(int carId) {
    Send(AnalyticsEvents::UnlockCar(carId));
}

void Analytics::OnScreenView(TamblinUi::Screen screen) {
    // The suffix brings its own leading underscore, since the value names start with a capital; no
    // separator is added here.
    FnkSDKWrapper::SendEvent("screen_view" + AnalyticsEvents::ViewSuffix(NameOf(screen)));
}

void Analytics::OnPopupView(TamblinUi::Popup popup) {
    FnkSDKWrapper::SendEvent("popup_view" + AnalyticsEvents::ViewSuffix(NameOf(popup)));
}

}  // namespace Pelmora
