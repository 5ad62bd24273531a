#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "platform/NativeBridge.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

class HuaweiAdsService;

// Takes the Huawei ads native class's callbacks, sent by name to its object, and hands them to the service.
class HuaweiAdsComponent : public Pelmora::Component, public Pelmora::Platform::NativeMessageReceiver {
public:
    HuaweiAdsService* Service = nullptr;  // cleared when either ends

    void OnNativeMessage(std::string_view method, const std::string& message) override;

protected:
    void OnDestroy() override;
};

// The ads provider on the Huawei store front: a plain object over the native class
// "com.fennick.plugins.huawei.ads.HuaweiAds". Its ad unit ids come from the property list. A failed load is tried again
// after a wait that doubles with each failure in a row.
class HuaweiAdsService : public IAdsProvider {
public:
    static constexpr const char* nativeClassName = "com.fennick.plugins.huawei.ads.HuaweiAds";
    static constexpr float STARTING_INTERSTITIAL_LOAD_DELAY = 0.5f;  // seconds of real time
    static constexpr float STARTING_VIDEO_LOAD_DELAY = 0.5f;

    ~HuaweiAdsService() override;

    // `ids` is not read.
    void Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) override;
    void SetConsent(bool consent) override { hasConsent = consent; }
    void StartCachingInterstitial() override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowAdWithLocation(const std::string& placement) override;
    bool IsVideoAvailable(const std::string& placement) override;
    bool IsVideoShowed() override;
    void ShowVideo(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    void LoadVideo();
    bool IsBannerLoaded();
    void InvokeBannerShowEvent() { BannerShowEvent.Raise(); }
    void StartLoadingNextInterstitial();
    void StartLoadingNextVideo();

    // The native callbacks, by name; the message is not read.
    void OnCallback(std::string_view name);

private:
    bool CallForBool(const char* method);
    void Call(const char* method, Pelmora::Platform::NativeArguments arguments = {});
    void Log(std::string_view operation) const;
    Pelmora::Routine AfterRealSeconds(float seconds, void (HuaweiAdsService::*then)());

    std::shared_ptr<Pelmora::Platform::NativeObject> javaObject;
    std::string callbackObjectName;
    Pelmora::Ref<HuaweiAdsComponent> proxy;
    bool hasConsent = false;
    std::string interstitialId, videoId, bannerId;
    bool shouldAutoloadInterstitials = false;
    float interstitialLoadDelay = STARTING_INTERSTITIAL_LOAD_DELAY;
    float videoLoadDelay = STARTING_VIDEO_LOAD_DELAY;
};

}  // namespace Fennick::HyperCasual
