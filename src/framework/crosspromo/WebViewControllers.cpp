/*
 * Connects the web views' messages to the ad objects they concern. A controller registers a named
 * proxy in Initialize, and the proxy turns a method name and an ad identifier into a call on that
 * controller. GetAdForPlacement takes the next ready creative, wraps it in an ad and files it
 * under its identifier, where the later messages find it. The map shares ownership with the
 * caller, so an ad can still receive messages after the caller lets go of it.
 */
#include "framework/crosspromo/WebViewControllers.h"

#include "framework/core/Log.h"
#include "framework/core/NativeProxyUtility.h"

namespace Ambrel::CrossPromo {

using Native::NativeProxyUtility;

namespace {

// The method name becomes part of the format text and the identifier fills the placeholder:
// OnAdShown with a1 gives "[CP] Managed - OnAdShown `a1`".
void LogManaged(std::string_view method, const std::string& id) {
    Log::InfoFormat("[CP] Managed - " + std::string(method) + " `{0}`", id);
}

}  // namespace

void BannerCommunication::OnNativeMessage(std::string_view method, const std::string& id) {
    LogManaged(method, id);
    // Empty until a controller's Initialize and again after its Deinitialize; messages in those
    // times are logged and dropped.
    if (!controller) return;
    // The names must match what the native side sends letter for letter, including the spelling of
    // OnBannerOverriden. An unknown name is ignored after the log line.
    if (method == "OnBannerShown")
        controller->OnBannerShown(id);
    else if (method == "OnBannerFailedToShow")
        controller->OnBannerFailedToShow(id);
    else if (method == "OnBannerClicked")
        controller->OnBannerClicked(id);
    else if (method == "OnBannerOverriden")
        controller->OnBannerOverriden(id);
    else if (method == "OnBannerUnloaded")
        controller->OnBannerUnloaded(id);
}

void InterstitialCommunication::OnNativeMessage(std::string_view method, const std::string& id) {
    LogManaged(method, id);
    if (!controller) return;
    if (method == "OnAdShown")
        controller->OnAdShown(id);
    else if (method == "OnAdFailedToShow")
        controller->OnAdFailedToShow(id);
    else if (method == "OnAdClicked")
        controller->OnAdClicked(id);
    else if (method == "OnAdHidden")
        controller->OnAdHidden(id);
}

void BannerController::Initialize() {
    bannerCommunication =
        &NativeProxyUtility::GetOrAddNativeProxy<BannerCommunication>(BannerCommunication::ObjectName);
    // A plain pointer back to this controller, so Deinitialize has to run before the controller is
    // destroyed.
    bannerCommunication->controller = this;
}

void BannerController::Deinitialize() {
    // Looked up by name and not through bannerCommunication, so a proxy that is already gone is
    // simply skipped.
    if (auto* proxy = NativeProxyUtility::GetNativeProxy<BannerCommunication>(BannerCommunication::ObjectName)) {
        // Cut before the removal, so a message that still reaches the proxy finds no controller.
        proxy->controller = nullptr;
    }
    bannerCommunication = nullptr;
    NativeProxyUtility::RemoveNativeProxy<BannerCommunication>(BannerCommunication::ObjectName);
}

std::shared_ptr<IAd> BannerController::GetAdForPlacement(const std::string& placement) {
    const auto element = NextElement(placement);
    if (!element) return nullptr;
    auto banner = std::make_shared<Banner>(service, placement, *element);
    // Filed before the caller can show it, so the first native message already finds its banner.
    banners[banner->Identifier()] = banner;
    return banner;
}

// The pointer is borrowed from the map and holds only while the entry is there. An unknown
// identifier gives null, which the banner handlers ignore.
Banner* BannerController::Find(const std::string& id) const {
    const auto found = banners.find(id);
    return found == banners.end() ? nullptr : found->second.get();
}

void BannerController::OnBannerShown(const std::string& id) {
    if (auto* banner = Find(id)) banner->OnShown();
}

void BannerController::OnBannerFailedToShow(const std::string& id) {
    if (auto* banner = Find(id)) banner->OnFailedToShow();
}

void BannerController::OnBannerClicked(const std::string& id) {
    if (auto* banner = Find(id)) banner->Click();
}

void BannerController::OnBannerOverriden(const std::string& id) {
    Log::Warning("You've shown another banner w/o properly destroying previous banner.");
    // Sets only the flag. Destroy would also send UnloadBanner, which names no banner, while
    // another one is now on screen. The entry stays until its unload message.
    if (auto* banner = Find(id)) banner->DestroyInternal();
}

void BannerController::OnBannerUnloaded(const std::string& id) {
    // An identifier that is not in the map changes nothing.
    banners.erase(id);
}

void InterstitialController::Initialize() {
    platformProxy =
        &NativeProxyUtility::GetOrAddNativeProxy<InterstitialCommunication>(InterstitialCommunication::ObjectName);
    platformProxy->controller = this;
}

void InterstitialController::Deinitialize() {
    if (auto* proxy =
            NativeProxyUtility::GetNativeProxy<InterstitialCommunication>(InterstitialCommunication::ObjectName)) {
        // Cleared before the removal, for the same reason as with the banners.
        proxy->controller = nullptr;
    }
    platformProxy = nullptr;
    NativeProxyUtility::RemoveNativeProxy<InterstitialCommunication>(InterstitialCommunication::ObjectName);
}

std::shared_ptr<IAd> InterstitialController::GetAdForPlacement(const std::string& placement) {
    const auto element = NextElement(placement);
    if (!element) return nullptr;
    auto interstitial = std::make_shared<Interstitial>(service, placement, *element);
    activeAds[interstitial->Identifier()] = interstitial;
    return interstitial;
}

Interstitial* InterstitialController::Find(const std::string& id) const {
    const auto found = activeAds.find(id);
    return found == activeAds.end() ? nullptr : found->second.get();
}

void InterstitialController::OnAdShown(const std::string& id) {
    if (auto* ad = Find(id)) return ad->OnShown();
    Log::Warning("Received an 'executed' event for interstitial which is no longer available.");
}

void InterstitialController::OnAdFailedToShow(const std::string& id) {
    // The refused ad stays in activeAds, so messages from another attempt to show it still find
    // it.
    if (auto* ad = Find(id)) return ad->OnFailedToShow();
    Log::Warning("Received an 'executed' event for interstitial which is no longer available.");
}

void InterstitialController::OnAdClicked(const std::string& id) {
    if (auto* ad = Find(id)) return ad->Click();
    Log::Warning("Received a 'clicked' event for interstitial which is no longer available.");
}

void InterstitialController::OnAdHidden(const std::string& id) {
    const auto found = activeAds.find(id);
    if (found == activeAds.end()) {
        Log::Warning("Received a 'hidden' event for interstitial which is no longer available.");
        return;
    }
    const auto ad = found->second;  // kept alive while its subscribers run
    // Removed before Hide, so a repeated hidden message, or one caused by a subscriber, finds no
    // entry and raises Hidden no second time.
    activeAds.erase(found);
    ad->Hide();
}

}  // namespace Ambrel::CrossPromo
