#pragma once

#include <string>

#include "ui/game/popups/UIPopup.h"

namespace Pelmora {

class Button;
class Image;
class InputField;
class Text;
namespace TamblinUi {
class UIInputFieldBackground;
}

// Offered once, early on: the player's nickname and, where allowed, the flag. Closing it without a nickname stores a
// guest name, and an interstitial may follow. The back key does nothing here.
class UIPopupPlayerPersonalization : public UIPopup {
public:
    Ref<Text> textHeaderNationality, textHeaderNickname;
    Ref<Button> buttonChangeNationality, buttonContinue, buttonDismissPopup;
    Ref<Image> imageFlag;
    Ref<TamblinUi::UIInputFieldBackground> inputFieldBackground;
    Ref<InputField> inputFieldChallengeNickname;
    bool forceNicknameSetup = false;

    void Bind(Fields& fields) override;
    void AnimateOutFinished() override;

    // Shows the stored flag; the flag grid calls it after a choice.
    void RefreshFlag();
    void NicknameEditEnd(const std::string& text);
    void TryToForceNicknameSetup();
    void GoToChangeNationality();

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::PlayerPersonalization; }
    void FillContent() override;
    void OnEnable() override;
};

}  // namespace Pelmora
