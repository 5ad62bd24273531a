#pragma once

#include <string>

#include "ui/game/popups/UIPopup.h"

namespace Pelmora {

class Button;
class Image;
class InputField;
class SceneObject;
class Text;
namespace TamblinUi {
class UIInputFieldBackground;
}

// The game's settings: sound on or off, the language, and, where personalization is allowed, the nickname and the
// flag. The language and nationality popups open over it. The back key closes it.
class UIPopupSettings : public UIPopup {
public:
    Ref<Button> buttonBack, buttonSound, buttonChangeNationality, buttonRestorePurchases, buttonChangeLanguage;
    Ref<SceneObject> iconSoundOn, iconSoundOff;
    Ref<Text> textHeaderNationality, textHeaderNickname, textCurrentLanguageIsoCode;
    Ref<Image> imageFlag;
    Ref<TamblinUi::UIInputFieldBackground> inputFieldBackground;
    Ref<InputField> inputFieldChallengeNickname;

    void Bind(Fields& fields) override;

    void RefreshTranslations();
    // Shows the stored flag; the flag grid calls it after a choice.
    void RefreshFlag();
    void SetupSoundButton();
    void ToggleSound();
    void NicknameEditEnd(const std::string& text);
    void GoToChangeNationality();
    void ChangeLanguage();

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::Settings; }
    bool PlaysPopupSound() const override { return false; }
    void FillContent() override;
    void OnEnable() override;
};

}  // namespace Pelmora
