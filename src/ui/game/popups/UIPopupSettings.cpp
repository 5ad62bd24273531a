/*
 * Shows the stored settings and passes changes on to the settings, nickname and flag helpers.
 * OnEnable connects the controls and sets the sound icons, and FillContent then decides which
 * personalization controls are visible. The refresh methods are public because the language and
 * flag choices are made in popups opened over this one, which call back to update it.
 */
#include "ui/game/popups/UIPopupSettings.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SettingsManager.h"
#include "ui/game/popups/PlayerNickname.h"
#include "ui/game/popups/PlayerPersonalizationRules.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UIInputFieldBackground.h"

namespace Pelmora {

using TamblinUi::PanelsManager;
using TamblinUi::Popup;

void UIPopupSettings::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonBack, buttonSound, buttonChangeNationality, buttonChangeLanguage, iconSoundOn,
                 iconSoundOff, textHeaderNationality, textHeaderNickname, textCurrentLanguageIsoCode, imageFlag,
                 inputFieldBackground, inputFieldChallengeNickname);
    // Bound as optional, so the layout may lack this button and FillContent tests it before use.
    PELMORA_BIND_OPTIONAL(fields, buttonRestorePurchases);
}

void UIPopupSettings::OnEnable() {
    Listen(buttonBack->onClick, [this] { DismissPopup(); });
    Listen(buttonSound->onClick, &UIPopupSettings::ToggleSound);
    Listen(buttonChangeNationality->onClick, &UIPopupSettings::GoToChangeNationality);
    Listen(buttonChangeLanguage->onClick, &UIPopupSettings::ChangeLanguage);
    Listen(inputFieldChallengeNickname->onEndEdit, [this](const std::string& text) { NicknameEditEnd(text); });
    SetupSoundButton();
}

void UIPopupSettings::FillContent() {
    // The restore button stays hidden on every showing.
    if (buttonRestorePurchases) buttonRestorePurchases->SetObjectActive(false);
    RefreshTranslations();
    const bool personalization = PlayerPersonalizationRules::AllowPlayerPersonalization();
    // Changing the flag needs both permissions. With personalization allowed but flag changes not,
    // the nickname field shows while the flag header and button stay hidden.
    const bool changeFlag = personalization && PlayerPersonalizationRules::AllowToChangeFlag();
    textHeaderNationality->SetObjectActive(changeFlag);
    buttonChangeNationality->SetObjectActive(changeFlag);
    if (changeFlag) RefreshFlag();
    textHeaderNickname->SetObjectActive(personalization);
    inputFieldChallengeNickname->SetObjectActive(personalization);
    // Without personalization the nickname field is hidden, so nothing is loaded into it.
    if (!personalization) return;
    PlayerNickname::ShowIn(*inputFieldChallengeNickname);
    // RefreshTranslations has already set up the background, but from the text the field held
    // before ShowIn; this repeats it for the current one.
    inputFieldBackground->Setup(inputFieldChallengeNickname->GetText());
}

// Run on each showing and again by the language popup as it closes, so the language code follows
// the choice while the settings stay open underneath.
void UIPopupSettings::RefreshTranslations() {
    textCurrentLanguageIsoCode->SetText(Localization::CurrentLanguageCode());
    inputFieldBackground->Setup(inputFieldChallengeNickname->GetText());
}

void UIPopupSettings::RefreshFlag() {
    PlayerPersonalizationRules::ShowFlag(*imageFlag, PlayerPersonalizationRules::StoredFlag());
}

// Exactly one of the two icons is active, as both follow the same value.
void UIPopupSettings::SetupSoundButton() {
    const bool on = SettingsManager::Instance().isEnabledSfx;
    iconSoundOn->SetActive(on);
    iconSoundOff->SetActive(!on);
}

void UIPopupSettings::ToggleSound() {
    SettingsManager::Instance().ToggleSfx();
    // The icons are read back from the manager, so this has to come after the toggle.
    SetupSoundButton();
}

void UIPopupSettings::NicknameEditEnd(const std::string& text) {
    // The last argument is false: unlike in the personalization popup, an edit here never forces a
    // nickname.
    PlayerNickname::EndEdit(*inputFieldChallengeNickname, text, false);
}

void UIPopupSettings::GoToChangeNationality() {
    if (!IsTweening()) PanelsManager::Instance().ShowPopup(Popup::NationalitySelection);
}

void UIPopupSettings::ChangeLanguage() {
    if (!IsTweening()) PanelsManager::Instance().ShowPopup(Popup::LanguageSelection);
}

}  // namespace Pelmora
