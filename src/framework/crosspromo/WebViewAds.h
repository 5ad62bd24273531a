#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/Waterfall.h"

namespace Ambrel::CrossPromo {

class CrossPromoService;

// A creative shown by the phone's web view: a host page that puts the creative file in place of its one key. Banner
// and Interstitial hold only what differs. Main thread.
class WebViewAd : public IAd {
public:
    const std::string& Identifier() const { return identifier; }
    const DisplayedAdInfo& Info() const { return currentlyDisplayedAdInfo; }
    bool IsDestroyed() const { return isDestroyed; }
    // The JSON object that the web view reads: {"$asset_path_0$": the creative's local path}.
    std::string ContentsText() const;

    void Show() override;
    void Click() override;
    void Impress() override;
    // The native side confirmed the show, or refused it.
    void OnShown();
    void OnFailedToShow();
    // Marks it destroyed without telling the native side.
    void DestroyInternal() { isDestroyed = true; }

protected:
    WebViewAd(AdUnit unit, std::weak_ptr<CrossPromoService> service, const std::string& placement,
              const WaterfallElement& element);

    virtual std::string_view NativeClass() const = 0;
    virtual std::string_view ShowMethod() const = 0;
    virtual std::string_view ShowLogPrefix() const = 0;

    AdUnit unit;
    std::weak_ptr<CrossPromoService> service;
    std::string identifier;
    std::string localHostAssetUrl;
    std::string localContentAssetUrl;
    DisplayedAdInfo currentlyDisplayedAdInfo;
    bool isDestroyed = false;
    bool impressionTracked = false;
};

class Banner final : public WebViewAd {
public:
    static constexpr std::string_view nativeClass = "com.fennick.crosspromotion.WebViewBanner";

    Banner(std::weak_ptr<CrossPromoService> service, const std::string& placement, const WaterfallElement& element)
        : WebViewAd(AdUnit::Banner, std::move(service), placement, element) {}

    void Hide() override;
    void Destroy() override;

private:
    std::string_view NativeClass() const override { return nativeClass; }
    std::string_view ShowMethod() const override { return "ShowBanner"; }
    std::string_view ShowLogPrefix() const override { return "[CP] Show banner with id "; }
};

class Interstitial final : public WebViewAd {
public:
    static constexpr std::string_view nativeClass = "com.fennick.crosspromotion.WebViewInterstitial";

    Interstitial(std::weak_ptr<CrossPromoService> service, const std::string& placement,
                 const WaterfallElement& element)
        : WebViewAd(AdUnit::Interstitial, std::move(service), placement, element) {}

    void Hide() override;
    void Destroy() override { isDestroyed = true; }

private:
    std::string_view NativeClass() const override { return nativeClass; }
    std::string_view ShowMethod() const override { return "ShowInterstitial"; }
    std::string_view ShowLogPrefix() const override { return "[CP] Show interstitial with id "; }
};

}  // namespace Ambrel::CrossPromo
