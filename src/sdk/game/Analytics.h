#pragma once

#include <string_view>

#include "game/economy/UpgradeType.h"
#include "ui/toolkit/PanelKinds.h"

namespace Pelmora {

// The game's own analytics events, sent through the SDK wrapper; AnalyticsEvents.h says how each is named. Levels are
// 1-based.
class Analytics {
public:
    static void OnStartGame();
    static void OnGameFail();
    static void OnLevelStart(int level_id);
    static void OnLevelFail(int level_id);
    static void OnLevelCompleted(int level_id);
    static void OnVideoPerLevelStarted(int level_id);
    static void OnVideoPerLevelFinished(int level_id);
    static void OnVideoForContinue(int level_id);
    static void OnTryQuit();
    static void OnQuit();
    static void OnInAppPurchaseSuccess(std::string_view id);
    static void OnInAppPurchaseFail(std::string_view id);
    static void OnInAppRestoreSuccess();
    static void OnInAppRestoreFail();
    // For levels up to 10 and then every tenth.
    static void OnUpgrade(UpgradeType type, int level);
    static void OnUnlockCar(int carId);
    // "screen_view" or "popup_view" with the value's name in lower-case words: screen_view_world_select.
    static void OnScreenView(TamblinUi::Screen screen);
    static void OnPopupView(TamblinUi::Popup popup);
};

}  // namespace Pelmora
