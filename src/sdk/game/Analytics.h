#pragma once

#include "game/economy/UpgradeType.h"
#include "ui/toolkit/PanelKinds.h"

namespace Pelmora {

// The game's own analytics events, built from fixed names and sent through the SDK wrapper.
class Analytics {
public:
    // "upgrade_" + the upgrade's name in lower case + "_" + the new level, for levels up to 10 and then every tenth.
    static void OnUpgrade(UpgradeType type, int level);
    // "screen_view_" or "popup_view_" + the name in snake case: screen_view_world_select.
    static void OnScreenView(TamblinUi::Screen screen);
    static void OnPopupView(TamblinUi::Popup popup);
};

}  // namespace Pelmora
