#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/consent/ConsentType.h"

namespace Ambrel::Privacy {
class IConsentService;
}

namespace Fennick::HyperCasual {

class IAdsProvider;
class InterstitialMechanism;

// The publisher SDK's facade: one component on the persistent object "Vantor", reached through static members. It
// starts what the player's consent allows (attribution and remote configuration only once the analytics consent is
// answered, the ads provider only after attribution), shows rewarded videos, interstitials and the banner, and reports
// back through static events. Main thread only.
class Vantor : public Pelmora::Component {
public:
    static constexpr const char* configurationResource = "Android/AndroidConfiguration";
    static constexpr const char* firstSessionKey = "VANTOR_FIRST_SESSION";
    static constexpr const char* noAdsKey = "VANTOR_NO_ADS";
    static constexpr float defaultDeepLinkWait = 6;  // seconds of real time

    // Builds and starts the SDK once; nothing after the facade was destroyed.
    static void StartVantor();
    // The live facade, started on first use; none after it was destroyed.
    static Vantor* Instance();
    // The ads provider has been chosen and started.
    static bool InitializationComplete() { return initializationComplete; }

    // The value of `key` in the local property list, or empty text.
    static std::string GetLocalParameter(const std::string& key);
    // The fetched remote value of `key`, or empty text while there is none.
    static std::string GetRemoteParameter(const std::string& key);
    // The remote value when it is not empty, otherwise the local one.
    static std::string GetParameter(const std::string& key);
    static std::string GetAppId() { return GetLocalParameter("appId"); }

    // Ad operations. Each does nothing, and each query gives false, before the provider exists or after the facade
    // was destroyed; interstitials and banners do nothing once ads were bought away.
    static bool IsRewardedReady(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static bool IsRewardedShowed();
    static bool IsInterstitialReady(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);
    static void StartCachingInterstitial();
    static void ShowBanner();
    static void HideBanner();
    // Switches interstitials and banners off; `pernament` keeps them off in later runs too.
    static void DisableAds(bool pernament);

    // Asks for the privacy policy and analytics consent. The answer, or a failure when the question failed or there
    // is no consent service.
    static Pelmora::Task<Ambrel::Privacy::ConsentViewResult> ShowConsent();
    // In review mode, asks once per process for the advertising-identifier consent, unless "VANTOR_SHOW_IDFA_POPUP"
    // says "false" in any letter case or the player has already refused it.
    static void SetReviewMode(bool reviewMode);

    static Pelmora::Event<> VideoSuccessEvent;
    static Pelmora::Event<> VideoFailEvent;
    static Pelmora::Event<> VideoCancelEvent;
    static Pelmora::Event<> VideoDisplayEvent;
    static Pelmora::Event<> VideoClickEvent;
    static Pelmora::Event<> InterstitialCloseEvent;
    static Pelmora::Event<> InterstitialDisplayEvent;
    static Pelmora::Event<> InterstitialClickEvent;
    static Pelmora::Event<> InterstitialFailEvent;
    static Pelmora::Event<> InitializationStartEvent;  // the ads start begins, once per process
    static Pelmora::Event<> BannerDisplayEvent;
    static Pelmora::Event<> BackFromBackgroundEvent;  // the application resumed after a pause
    static Pelmora::Event<> FbInitComplete;

    // Runs every start step that the consent now allows and has not run yet; again on every consent change.
    void CheckAndInitProviders();

    bool IsFirstSession() const { return isFirstSession; }
    bool IsNoAds() const { return noAds; }
    IAdsProvider* AdsProvider() const { return adsProvider; }
    InterstitialMechanism* Interstitials() const { return interstitialMechanism; }

    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static Pelmora::Routine ShowIdfaPopupInReview();
    bool AnalyticsAnswered() const;
    Ambrel::Privacy::ConsentStatus StatusOf(Ambrel::Privacy::ConsentType type) const;
    bool IsLocalSwitchOn(const std::string& key) const;
    void UseConsentService();
    void LoadConfiguration();
    void InitAttribution();
    void InitBannerMechanism();
    void InitRemoteConfig(bool collectionEnabled);
    void ScheduleAdsStart();
    Pelmora::Routine WaitBeforeInitAdsProvider();
    bool ShouldWaitBeforeIS(float& waitTime) const;
    void InitAds();
    // Cross-promotion serves interstitials before the provider exists, so their outcome is reported from the start.
    void SetInterstitialEvents();
    void SetAdEvents();

    static inline Vantor* instance = nullptr;
    static inline bool wasDestroyed = false;
    static inline bool initializationComplete = false;

    std::map<std::string, std::string> configuration;
    std::shared_ptr<Ambrel::Privacy::IConsentService> consentService;
    std::unique_ptr<IAdsProvider> adsProviderKeeper;  // a provider that is not a scene object
    IAdsProvider* adsProvider = nullptr;
    InterstitialMechanism* interstitialMechanism = nullptr;
    bool isFirstSession = false;
    bool noAds = false;
    bool attributionStarted = false;
    bool remoteConfigStarted = false;
    bool adsInitialized = false;
    bool isPaused = false;
    bool reviewPopupShowed = false;
};

}  // namespace Fennick::HyperCasual
