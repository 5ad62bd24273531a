#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/game/popups/UIPopup.h"

namespace Pelmora {

class Button;
class Text;

// A translated offer text with its three markers "{[0]}", "{[1]}" and "{[2]}" turned into the given markup, in order.
// A text without the markers stays as it is.
std::string WithOfferMarkup(std::string text, const std::array<std::string_view, 3>& markup);

// The offer to remove the ads for good. Opened by the game screen's button and, when the pacing asks for it, as the
// result screen goes; in that case an interstitial may follow its close.
class UIPopupIapIncentiveAds : public UIPopup {
public:
    Ref<Button> buttonDismissPopupBg;  // the dimmed background
    Ref<Button> buttonDismissPopup;
    Ref<Button> buttonIapAds;
    Ref<Text> textIncentiveMain;
    Ref<Text> textIapAdsPrice;
    bool showInterstitalOnClose = false;  // set by the result screen, cleared by the next close

    void Bind(Fields& fields) override;
    void DismissPopup() override;
    void SetLocalizedIncentive();
    void TryToBuyIapAds();

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::IapIncentiveAds; }
    void FillContent() override;
    void OnEnable() override;
};

// The request to rate the game in the store. Rating ends the requests for good; closing leaves them to come again.
class UIPopupRate : public UIPopup {
public:
    Ref<Button> buttonDismissPopup;
    Ref<Button> buttonRate;
    Ref<Text> textIncentiveMain;

    void Bind(Fields& fields) override;
    void Rate();

protected:
    TamblinUi::Popup Kind() const override { return TamblinUi::Popup::Rate; }
    void FillContent() override;
    void OnEnable() override;
};

}  // namespace Pelmora
