#include "ui/toolkit/BackButtonController.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::TamblinUi {

BackButtonController& BackButtonController::Instance() {
    if (!instance) instance = &Scenes::FindOrCreate<BackButtonController>("TamblinUI");
    return *instance;
}

void BackButtonController::OnFrame() {
    if (!Input::WasPressed(Key::Escape) || currentBackState != BackState::Enabled) return;
    const PanelsManager& navigator = PanelsManager::Instance();
    switch (navigator.currentViewType) {
        case ViewType::Screen:
            // The intro leads on to the game by itself.
            if (navigator.currentScreen == Screen::Intro) break;
            if (ScreenPanel* screen = Panels::ScreenPanelOf(navigator.currentScreen)) screen->OnBackKey();
            break;
        case ViewType::Popup:
            // Only the popups that the player opens from a menu close with the key; the offers wait for an answer.
            if (navigator.currentPopup == Popup::Settings || navigator.currentPopup == Popup::NationalitySelection) {
                if (PopupPanel* popup = Panels::PopupPanelOf(navigator.currentPopup)) popup->DismissPopup();
            }
            break;
        case ViewType::Tweening:
        case ViewType::Unspecified: break;
    }
}

}  // namespace Pelmora::TamblinUi
