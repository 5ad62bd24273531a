/*
 * Reads the nickname from the save data, shows it in an input field and stores it at the end of an
 * edit.
 */
#include "ui/game/popups/PlayerNickname.h"

#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora::PlayerNickname {
namespace {

constexpr int guestNumberMin = 100000;
constexpr int guestNumberEnd = 999999;  // not included
constexpr float toastDuration = 0.75f;  // s

}  // namespace

std::string Stored() {
    return SaveDataManager::GetString(storageKey, "");
}

void ShowIn(InputField& field) {
    field.SetCharacterLimit(maxCharacters);
    field.SetText(Stored(), false);
}

void EndEdit(InputField& field, const std::string& text, bool force) {
    std::string name = text;
    if (text.empty()) {
        // The upper end is excluded, so names run from GUEST_100000 to GUEST_999998, 12 characters
        // and within the limit of 16.
        name = "GUEST_" + std::to_string(Random().Range(guestNumberMin, guestNumberEnd));
        field.SetText(name, false);
    }
    // Leaving a stored name unchanged brings neither a write nor a toast, unless forced.
    if (!force && Stored() == text) return;
    SaveDataManager::SetString(storageKey, name);
    // The name is stored by now; without a notification controller just the toast is missing.
    if (TamblinUi::UINotificationController::instance)
        TamblinUi::UINotificationController::instance->ShowNotificationMsg(
            ScriptLocalization::Notifications_In_Game::Nickname_changed(), toastDuration);
}

}  // namespace Pelmora::PlayerNickname
