#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/crosspromo/WaterfallController.h"
#include "framework/crosspromo/WebViewAds.h"
#include "platform/NativeBridge.h"

namespace Ambrel::CrossPromo {

class BannerController;
class InterstitialController;

// The objects that the phone's web views send their messages to, by name. Each passes them to its controller.
class BannerCommunication final : public Pelmora::Component, public Pelmora::Platform::NativeMessageReceiver {
public:
    static constexpr const char* ObjectName = "core_CrossPromo_banners";
    BannerController* controller = nullptr;
    void OnNativeMessage(std::string_view method, const std::string& id) override;
};

class InterstitialCommunication final : public Pelmora::Component, public Pelmora::Platform::NativeMessageReceiver {
public:
    static constexpr const char* ObjectName = "core_CrossPromo_Interstitials";
    InterstitialController* controller = nullptr;
    void OnNativeMessage(std::string_view method, const std::string& id) override;
};

// Hands out banners, which need the host page and the creative, and keeps each until the web view says it unloaded.
class BannerController final : public WaterfallController {
public:
    using WaterfallController::WaterfallController;

    // The one size of banner that the web view shows, in points.
    static std::pair<float, float> GetSupportedBannerSize() { return {320.0f, 50.0f}; }

    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

    void OnBannerShown(const std::string& id);
    void OnBannerFailedToShow(const std::string& id);
    void OnBannerClicked(const std::string& id);
    void OnBannerOverriden(const std::string& id);
    void OnBannerUnloaded(const std::string& id);

protected:
    ReadinessRequirements Requirements() const override { return {.hostContent = true, .assetContent = true}; }
    std::string_view FinishMessage() const override { return "[CP] Finished setting waterfalls data for Banner"; }

private:
    Banner* Find(const std::string& id) const;

    BannerCommunication* bannerCommunication = nullptr;
    std::map<std::string, std::shared_ptr<Banner>> banners;
};

// Hands out interstitials, which need the host page and the creative, and keeps each until it is hidden.
class InterstitialController final : public WaterfallController {
public:
    using WaterfallController::WaterfallController;

    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

    void OnAdShown(const std::string& id);
    void OnAdFailedToShow(const std::string& id);
    void OnAdClicked(const std::string& id);
    void OnAdHidden(const std::string& id);

protected:
    ReadinessRequirements Requirements() const override { return {.hostContent = true, .assetContent = true}; }
    std::string_view FinishMessage() const override {
        return "[CP] Finished setting waterfalls data for Interstitialss";
    }

private:
    Interstitial* Find(const std::string& id) const;

    InterstitialCommunication* platformProxy = nullptr;
    std::map<std::string, std::shared_ptr<Interstitial>> activeAds;
};

}  // namespace Ambrel::CrossPromo
