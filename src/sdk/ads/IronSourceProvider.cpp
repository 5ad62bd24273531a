/*
 * Connects the IronSource agent to the shared MediationProvider logic. The base class decides when
 * to load, show and report, and calls down to the short plugin methods here; the agent's
 * callbacks, wired up in Subscribe, come back as provider events. SetConsent has to come before
 * Initialize, which passes segment, subscriptions and consent to the agent ahead of init. The
 * agent is looked up at each use and may be null: the entry points test for that, and the plugin
 * calls beneath them rely on the test. Two stored counts, kept by the base class, feed the cancel
 * percentage sent with the segment.
 */
#include "sdk/ads/IronSourceProvider.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/StoredSettings.h"
#include "engine/text/Culture.h"
#include "platform/ads/AdPlugins.h"
#include "sdk/Vantor.h"

namespace Fennick::HyperCasual {

using namespace Pelmora;

namespace {

constexpr const char* substituteSwitch = "VANTOR_SHOW_INTERSTITIAL_WHEN_VIDEO_FAIL";
constexpr const char* customPropertyName = "ironsource_segment_custom_property_name";
constexpr const char* customPropertyValue = "ironsource_segment_custom_property_value";
constexpr const char* adSourceKey = "VANTOR_ad_source";
constexpr int cancelPercentMaxDecimals = 7;

// Null on a device without the plugin, so a caller either tests the result or runs only after such
// a test.
Platform::IronSourceAgent* Agent() {
    return Platform::AdPlugins::IronSource();
}

// Takes its own copy of the text and drops every character found in `removed`: "ab-c_d e" without
// "-_ " gives "abcde".
std::string WithoutAny(std::string text, std::string_view removed) {
    std::erase_if(text, [removed](char c) { return removed.find(c) != std::string_view::npos; });
    return text;
}

}  // namespace

// Works from the counts that the base class updates when a video starts, fails or is cancelled: 8
// started and 3 cancelled give 37.5. The first test also keeps the division away from zero, and
// the second holds the result at 100 if the cancelled count is the larger.
float IronSourceProvider::GetVideoCancelPercent() {
    const int showed = StoredSettings::GetInt(showedVideoKey);
    const int canceled = StoredSettings::GetInt(canceledVideoKey);
    if (showed < 1 || canceled < 1) return 0;
    if (canceled > showed) return 100;
    return static_cast<float>(canceled) / static_cast<float>(showed) * 100;
}

std::map<std::string, std::string> IronSourceProvider::SegmentProperties() {
    std::map<std::string, std::string> properties;
    const std::string name = Vantor::GetRemoteParameter(customPropertyName);
    const std::string value = Vantor::GetRemoteParameter(customPropertyValue);
    // The remotely configured property needs both its name and its value. It is written first, so
    // one of the fixed names below wins if the two clash.
    if (!name.empty() && !value.empty()) properties[name] = value;
    properties["CancelPercent"] = Culture::FormatNumber(GetVideoCancelPercent(), 0, cancelPercentMaxDecimals, false);
    // The dots are spelled out: "1.21.2" is sent as "1dot21dot2".
    properties["VantorVersion"] = ReplaceAll(sdkVersion, ".", "dot");
    if (StoredSettings::Has(adSourceKey)) {
        properties["AdSource"] = WithoutAny(StoredSettings::GetText(adSourceKey), "-_ ");
    }
    return properties;
}

// Without the plugin this returns before anything is subscribed, and the other entry points then
// answer false or do nothing. Otherwise the segment, the subscriptions and the consent are all in
// place before init, so a callback that init sets off finds its handler and cleared banner flags.
void IronSourceProvider::Initialize(const std::vector<std::string>& ids, bool autoCaching) {
    Console::Info("START Init IronSource");
    autoInterstitialCaching = autoCaching;
    Platform::IronSourceAgent* agent = Agent();
    if (!agent) {
        Console::Warning("IronSourceProvider :: this device has no IronSource plugin; no ads will be shown");
        return;
    }
    agent->setSegment(SegmentProperties());
    agent->segmentReceived.Subscribe(this, [](const std::string& segment) {
        Console::Info("IronSourceProvider :: onSegmentReceivedEvent :: " + segment);
    });
    agent->setClientSideCallbacks(true);
    Subscribe(*agent);
    isBannerVisible = false;
    bannerShowed = false;
    isBannerCaching = false;
    ChangeConsent(consent);
    // Only the first id is used. The test for an empty list is needed because ids[0] would be
    // undefined there.
    agent->init(ids.empty() ? std::string() : ids[0]);
    if (autoInterstitialCaching) StartRoutine(LoadInterstitialAfterThisFrame());
    Console::Info("END Init IronSource");
}

// Call once for each start. Some callbacks go directly to the base class's shared handlers; others
// log first or clear a flag. A rewarded callback only sets wasRewarded: the result goes out later,
// from the routine that the closed callback starts.
void IronSourceProvider::Subscribe(Platform::IronSourceAgent& agent) {
    agent.rewardedVideoOpened.Subscribe(this, [this] {
        Log("RewardedVideoAdOpenedEvent");
        OnVideoDisplayEvent(true);
    });
    agent.rewardedVideoRewarded.Subscribe(this, [this](const std::string& placement) {
        Log("RewardedVideoAdRewardedEvent :: " + placement);
        wasRewarded = true;
    });
    agent.rewardedVideoClosed.Subscribe(this, &IronSourceProvider::OnVideoClosed);
    agent.rewardedVideoAvailabilityChanged.Subscribe(this, &IronSourceProvider::OnVideoAvailabilityChanged);
    agent.rewardedVideoStarted.Subscribe(this, [] { Log("VideoStartEvent"); });
    agent.rewardedVideoEnded.Subscribe(this, [] { Log("VideoEndEvent"); });
    agent.rewardedVideoShowFailed.Subscribe(this, [this] {
        Log("VideoFailEvent");
        OnVideoFailedToPlay();
    });
    agent.interstitialReady.Subscribe(this, [this] {
        // Ends the load in flight before the event goes out, so a handler may already start
        // another one.
        whileCachingInterstitial = false;
        InterstitialCachedSuccessfulEvent.Raise();
    });
    agent.interstitialLoadFailed.Subscribe(this, &IronSourceProvider::OnInterstitialLoadFailed);
    agent.interstitialOpened.Subscribe(this, &IronSourceProvider::OnInterstitialOpened);
    agent.interstitialShowSucceeded.Subscribe(this, [] { Log("OnInterstitialAdShowSucceeded"); });
    agent.interstitialClosed.Subscribe(this, [this] {
        Log("OnInterstitialAdClosed");
        OnInterstitialClosed();
    });
    agent.interstitialShowFailed.Subscribe(this, &IronSourceProvider::OnInterstitialShowFailed);
    agent.interstitialClicked.Subscribe(this, [this] {
        Log("OnInterstitialAdClicked");
        OnInterstitialClicked();
    });
    agent.bannerLoaded.Subscribe(this, &IronSourceProvider::OnBannerLoaded);
    agent.bannerLoadFailed.Subscribe(this, &IronSourceProvider::OnBannerLoadFailed);
    agent.bannerClicked.Subscribe(this, [this] { ClickOnBannerEvent.Raise(AdMediationName); });
}

// Uses the agent without a test, so it may run only once the agent is known to exist, as in
// Initialize. The "do_not_sell" text is the opposite of the consent: consent true sends "false".
void IronSourceProvider::ChangeConsent(bool changeConsent) {
    if (changeConsent) SetFacebookCCPA();
    consent = changeConsent;
    Agent()->setConsent(consent);
    Agent()->setMetaData("do_not_sell", consent ? "false" : "true");
}

// Waiting for the end of the frame lets Initialize return before the first load raises
// GetInterstitialRequestEvent.
Routine IronSourceProvider::LoadInterstitialAfterThisFrame() {
    co_await Wait::EndOfFrame();
    LoadInterstitial();
}

// A pause can arrive whether or not the device has the plugin, hence the test.
void IronSourceProvider::OnPause(bool paused) {
    if (Agent()) Agent()->onApplicationPause(paused);
}

bool IronSourceProvider::IsPluginStarted() const {
    return Agent() != nullptr;
}

bool IronSourceProvider::HasInterstitial(const std::string& placement) const {
    return Agent() && !Agent()->isInterstitialPlacementCapped(placement) && Agent()->isInterstitialReady();
}

// Besides answering, this starts a load when nothing is loaded; repeated polling is harmless
// because LoadInterstitial lets one request run at a time. An interstitial that is loaded but
// capped for this placement gives false without a load, since another one would not lift the cap.
bool IronSourceProvider::IsInterstitialReady(const std::string& placement) {
    if (!Agent()) return false;
    if (HasInterstitial(placement)) return true;
    if (!Agent()->isInterstitialReady()) LoadInterstitial();
    return false;
}

bool IronSourceProvider::IsVideoAvailable(const std::string& placement) {
    if (!Agent()) return false;
    if (SubstitutesInterstitialForVideo() && IsInterstitialReady(placement + "_interstitial")) return true;
    return Agent()->isRewardedVideoAvailable() && !Agent()->isRewardedVideoPlacementCapped(placement);
}

// The base method calls back into IsVideoAvailable and, when that gives true, ShowPluginVideo.
void IronSourceProvider::ShowVideo(const std::string& placement) {
    Log("ShowVideoForCoin :: " + placement);
    MediationProvider::ShowVideo(placement);
}

// Reached through LoadInterstitial, which has already tested for the plugin and marked the load as
// in flight.
void IronSourceProvider::RequestInterstitial() {
    Log("LoadInterstitial");
    Agent()->loadInterstitial();
}

void IronSourceProvider::ShowPluginInterstitial(const std::string& placement) {
    Agent()->showInterstitial(placement);
}

void IronSourceProvider::ShowPluginVideo(const std::string& placement) {
    Agent()->showRewardedVideo(placement);
}

void IronSourceProvider::RequestBanner() {
    Agent()->loadBanner();
}

void IronSourceProvider::SetPluginBannerShown(bool shown) {
    if (shown) {
        Agent()->displayBanner();
    } else {
        Agent()->hideBanner();
    }
}

void IronSourceProvider::DestroyPluginBanner() {
    Agent()->destroyBanner();
}

// Read at each use, so that it follows every fetch of the remote configuration.
bool IronSourceProvider::SubstitutesInterstitialForVideo() const {
    // The comparison is exact: "true" or an absent value leaves the substitution off.
    return Vantor::GetRemoteParameter(substituteSwitch) == "TRUE";
}

void IronSourceProvider::Log(const std::string& text) {
    Console::Info("IronSourceProvider :: " + text);
}

void IronSourceProvider::OnVideoAvailabilityChanged(bool available) {
    Log(std::string("VideoAvailabilityChangedEvent :: ") + (available ? "True" : "False"));
    if (available) {
        OnVideoCachedSuccessfulEvent();
    } else {
        OnVideoCachedFailEvent();
    }
}

// The video stops counting as shown at once, but its reward or cancel is reported by the routine
// after a delay.
void IronSourceProvider::OnVideoClosed() {
    Log("RewardedVideoAdClosedEvent");
    isVideoShowed = false;
    StartRoutine(FinishClosedVideo());
}

void IronSourceProvider::OnInterstitialLoadFailed() {
    // If this stayed set, LoadInterstitial would return early from then on and no interstitial
    // would be requested again.
    whileCachingInterstitial = false;
    InterstitialCachedFailEvent.Raise();
}

}  // namespace Fennick::HyperCasual
