/*
 * Shows one language as a button and makes it the current one on a click. Setup stores the name
 * that both the click and the colour check use. The colour is worked out again on enabling, on
 * setup and on each change event of the localization.
 */
#include "ui/toolkit/UILanguage.h"

#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/PanelContracts.h"
#include "ui/toolkit/Panels.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* nativeNameTerm = "Language Native Name";

}  // namespace

void UILanguage::Bind(Fields& fields) {
    PELMORA_BIND(fields, buttonLanguage, textLanguageCode, textLanguageNameNative);
    PELMORA_BIND_OPTIONAL(fields, imageBorder);
}

void UILanguage::OnEnable() {
    if (buttonLanguage) Listen(buttonLanguage->onClick, &UILanguage::ChangeLanguage);
    Listen(Localization::Changed(), &UILanguage::OnLocalizeEvent);
    // The language may have changed while this entry was inactive.
    OnLocalizeEvent();
}

void UILanguage::Setup(const std::string& name) {
    // Stored before the activation, which can run OnEnable and with it the colour check on this
    // name.
    languageName = name;
    SetObjectActive(true);
    if (textLanguageCode) textLanguageCode->SetText(Localization::CodeOf(name));
    // Looks the term up in the entry's own language, not in the current one.
    if (textLanguageNameNative) textLanguageNameNative->SetText(Localization::GetIn(nativeNameTerm, name));
    OnLocalizeEvent();
}

void UILanguage::OnLocalizeEvent() {
    const Color color = Localization::CurrentLanguage() == languageName ? ProjectConstants::colorGold : Colors::white;
    if (imageBorder) imageBorder->color = color;
    if (textLanguageCode) textLanguageCode->color = color;
    if (textLanguageNameNative) textLanguageNameNative->color = color;
}

void UILanguage::ChangeLanguage() {
    Localization::SetCurrentLanguage(languageName);
    if (PopupPanel* list = Panels::PopupPanelOf(Popup::LanguageSelection)) list->DismissPopup();
}

}  // namespace Pelmora::TamblinUi
