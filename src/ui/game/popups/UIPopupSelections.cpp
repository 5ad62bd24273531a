/*
 * Connects the close buttons of the flag and language popups. The flag popup keeps the inherited
 * dismissal, while the language popup adds a refresh of the settings and game screen texts to its
 * own.
 */
#include "ui/game/popups/UIPopupSelections.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/game/popups/UIPopupSettings.h"
#include "ui/game/screens/UIScreenGame.h"
#include "ui/game/widgets/UIUpgradesController.h"
#include "ui/toolkit/Panels.h"

namespace Pelmora {

using TamblinUi::Panels;

void UIPopupNationalitySelection::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonDismissPopup);
}

void UIPopupNationalitySelection::OnEnable() {
    Listen(buttonDismissPopup->onClick, [this] { DismissPopup(); });
}

void UIPopupLanguageSelection::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonDismissPopup);
}

void UIPopupLanguageSelection::OnEnable() {
    Listen(buttonDismissPopup->onClick, [this] { DismissPopup(); });
}

void UIPopupLanguageSelection::DismissPopup() {
    // Returning before TweenOut keeps a second tap during the exit from repeating the refreshes.
    if (IsTweening()) return;
    TweenOut();
    if (Panels::settings) Panels::settings->RefreshTranslations();
    if (Panels::game) {
        // The settings popup, the game screen and its upgrades controller are each tested, so
        // whichever is absent is passed over.
        if (Panels::game->upgradesController) Panels::game->upgradesController->RefreshData();
        Panels::game->SetCurrentLevel();
    }
}

}  // namespace Pelmora
