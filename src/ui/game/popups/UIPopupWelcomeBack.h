#pragma once

#include "engine/core/Routine.h"
#include "ui/game/popups/UIPopup.h"

namespace Pelmora {

class Button;
namespace TamblinUi {
class UIButtonNotification;
}

// Greets a player who comes back after a while, with a claim and a claim for a video. The reward itself is not
// decided yet, so both claims only close it. Its close skips the navigator's tweening check of the other popups.
class UIPopupWelcomeBack : public UIPopup {
public:
    Ref<Button> buttonClaim, buttonClaimForAd;
    Ref<TamblinUi::UIButtonNotification> buttonNotification;
    bool adSuccess = false;  // whether the last close followed a watched video

    void Bind(Fields& fields) override;
    void DismissPopup() override;

    // After `waitTime` seconds of scaled time, pops the claim button in and slides the video claim aside.
    void DelayedShow(float waitTime);
    void Claim();
    void GoBack();
    void OnVideoSuccess();

protected:
    // The welcome-back popup has no navigator value of its own, and reports itself as the free car's.
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::FreeCar; }
    void FillContent() override;
    void OnEnable() override;

private:
    Routine ShowClaimAfter(float waitTime);
};

}  // namespace Pelmora
