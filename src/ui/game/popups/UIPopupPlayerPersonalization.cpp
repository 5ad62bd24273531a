/*
 * Lets the player set a nickname and, where the rules allow it, a flag, through the shared
 * nickname and flag helpers. FillContent resets the popup on each showing, and edits go through
 * NicknameEditEnd. The end of the exit settles what was left open: a missing nickname is forced,
 * then an interstitial may be shown.
 */
#include "ui/game/popups/UIPopupPlayerPersonalization.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "sdk/game/FnkSDKWrapper.h"
#include "ui/game/popups/PlayerNickname.h"
#include "ui/game/popups/PlayerPersonalizationRules.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UIInputFieldBackground.h"

namespace Pelmora {

using TamblinUi::PanelsManager;
namespace Rules = PlayerPersonalizationRules;

void UIPopupPlayerPersonalization::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, textHeaderNationality, textHeaderNickname, buttonChangeNationality, buttonContinue,
                 buttonDismissPopup, imageFlag, inputFieldBackground, inputFieldChallengeNickname);
}

void UIPopupPlayerPersonalization::OnEnable() {
    Listen(buttonChangeNationality->onClick, &UIPopupPlayerPersonalization::GoToChangeNationality);
    Listen(buttonContinue->onClick, [this] { DismissPopup(); });
    Listen(buttonDismissPopup->onClick, [this] { DismissPopup(); });
    Listen(inputFieldChallengeNickname->onEndEdit, [this](const std::string& text) { NicknameEditEnd(text); });
}

void UIPopupPlayerPersonalization::FillContent() {
    // A forced setup in an earlier showing leaves this set; edits made in this showing must start
    // unforced.
    forceNicknameSetup = false;
    const bool changeFlag = Rules::AllowToChangeFlag();
    textHeaderNationality->SetObjectActive(changeFlag);
    buttonChangeNationality->SetObjectActive(changeFlag);
    // Each showing starts the flag again from the neutral one.
    if (changeFlag) {
        // The neutral flag is stored as well as shown, so RefreshFlag reads the same one. Where
        // changing is not allowed, the stored flag stays untouched.
        Rules::StoreFlag(Rules::neutralFlag);
        Rules::ShowFlag(*imageFlag, Rules::neutralFlag);
    }
    PlayerNickname::ShowIn(*inputFieldChallengeNickname);
    // Must follow ShowIn, because it reads the text that ShowIn has put into the field.
    inputFieldBackground->Setup(inputFieldChallengeNickname->GetText());
}

void UIPopupPlayerPersonalization::RefreshFlag() {
    Rules::ShowFlag(*imageFlag, Rules::StoredFlag());
}

void UIPopupPlayerPersonalization::NicknameEditEnd(const std::string& text) {
    PlayerNickname::EndEdit(*inputFieldChallengeNickname, text, forceNicknameSetup);
}

void UIPopupPlayerPersonalization::GoToChangeNationality() {
    if (!IsTweening()) PanelsManager::Instance().ShowPopup(TamblinUi::Popup::NationalitySelection);
}

void UIPopupPlayerPersonalization::TryToForceNicknameSetup() {
    if (!PlayerNickname::Stored().empty()) return;
    // NicknameEditEnd passes this member on to EndEdit, so it has to be set before the call. A
    // nickname already stored returns above and is never overwritten here.
    forceNicknameSetup = true;
    NicknameEditEnd("");
}

void UIPopupPlayerPersonalization::AnimateOutFinished() {
    // The base class reports the exit first; the nickname and the interstitial come after it.
    UIPopup::AnimateOutFinished();
    TryToForceNicknameSetup();
    const std::string placement = "MENU";
    if (!FnkSDKWrapper::IsInReview() && Rules::InterstitialOnNicknameChange() &&
        FnkSDKWrapper::IsInterstitialAvailable(placement))
        FnkSDKWrapper::ShowInterstitial(placement);
}

}  // namespace Pelmora
