/*
 * Fills two offer popups with localized text whose markers become rich-text tags, and connects
 * their buttons. Listeners are attached in OnEnable, while the texts are set in FillContent, so
 * each showing writes them anew. A dismissal is dropped while the navigator is tweening; that of
 * the ad offer may also bring up an interstitial.
 */
#include "ui/game/popups/UIPopupOffers.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/settings/SaveDataManager.h"
#include "sdk/game/FnkSDKWrapper.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/toolkit/Panels.h"

namespace Pelmora {
namespace {

constexpr std::string_view interstitialPlacement = "MENU";
constexpr const char* gameRateCalledKey = "ppGameRateCalled";
// What the price button shows while the store has given no price.
constexpr const char* pricePlaceholder = "Loading";

}  // namespace

std::string WithOfferMarkup(std::string text, const std::array<std::string_view, 3>& markup) {
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::string marker = "{[" + std::to_string(i) + "]}";
        // The search resumes behind the inserted markup, so the loop ends even if the markup holds
        // the marker itself. With markup "A", "B" and "C", the text "x{[0]}y{[1]}" becomes "xAyB":
        // the first marker is found at 1 and the search goes on from 2.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + markup[i].size()))
            text.replace(at, marker.size(), markup[i]);
    }
    return text;
}

void UIPopupIapIncentiveAds::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonDismissPopupBg, buttonDismissPopup, buttonIapAds, textIncentiveMain, textIapAdsPrice);
    fields.Bind("showInterstitalOnClose", showInterstitalOnClose);
}

void UIPopupIapIncentiveAds::OnEnable() {
    Listen(buttonDismissPopupBg->onClick, [this] { DismissPopup(); });
    Listen(buttonDismissPopup->onClick, [this] { DismissPopup(); });
    Listen(buttonIapAds->onClick, &UIPopupIapIncentiveAds::TryToBuyIapAds);
}

void UIPopupIapIncentiveAds::FillContent() {
    SetLocalizedIncentive();
    textIapAdsPrice->SetText(pricePlaceholder);
}

void UIPopupIapIncentiveAds::SetLocalizedIncentive() {
    textIncentiveMain->SetText(
        WithOfferMarkup(ScriptLocalization::In_App_Purchases::IAP_No_ads_incentive(),
                        {"<color=#FFEA00>", "</color><size=85%><color=white>", "</color></size>"}));
}

void UIPopupIapIncentiveAds::TryToBuyIapAds() {
    // The store is not part of the game yet, so there is nothing to buy: the offer stays open, as after a cancelled
    // purchase.
}

void UIPopupIapIncentiveAds::DismissPopup() {
    // A tap dropped here leaves showInterstitalOnClose set, so the interstitial is still due at
    // the close that succeeds.
    if (IsTweening()) return;
    TweenOut();
    if (showInterstitalOnClose && FnkSDKWrapper::IsInterstitialAvailable(std::string(interstitialPlacement))) {
        FnkSDKWrapper::ShowInterstitial(std::string(interstitialPlacement));
        if (TamblinUi::Panels::result) TamblinUi::Panels::result->closeResultWithoutAds = 0;
    }
    // Cleared even when no interstitial was available, so the request counts for one close and
    // does not carry over to a later opening.
    showInterstitalOnClose = false;
}

void UIPopupRate::Bind(Fields& fields) {
    UIPopup::Bind(fields);
    PELMORA_BIND(fields, buttonDismissPopup, buttonRate, textIncentiveMain);
}

void UIPopupRate::OnEnable() {
    Listen(buttonDismissPopup->onClick, [this] { DismissPopup(); });
    Listen(buttonRate->onClick, &UIPopupRate::Rate);
}

void UIPopupRate::FillContent() {
    textIncentiveMain->SetText(
        WithOfferMarkup(ScriptLocalization::Rate::Updates_info(),
                        {"<size=72%><color=white>", "</color></size><color=#FFEA00>", "</color>"}));
}

void UIPopupRate::Rate() {
    // DismissPopup makes the same check, but without this one a tap during a tween would open the
    // store and store the flag while the popup stayed open.
    if (IsTweening()) return;
    FnkSDKWrapper::OpenCurrentPlatformStore();
    SaveDataManager::SetBool(gameRateCalledKey, true);
    DismissPopup();
}

}  // namespace Pelmora
