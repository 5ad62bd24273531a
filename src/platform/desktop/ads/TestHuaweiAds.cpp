/*
 * Turns native calls, which arrive as method names, into operations on a test network, and turns
 * the network's events into named messages to a callback object. Call works through the name and
 * returns a value just for queries and getInstance. The handlers set up in the constructor go the
 * other way: they look up the message name for the ad kind in a table and send it through Answer.
 * A flag shared by the reward and close handlers tells a finished video from one closed early.
 */
#include "platform/desktop/ads/TestHuaweiAds.h"

#include <utility>

namespace Pelmora::Desktop {

namespace {

// The callbacks of each ad kind, in the kind's order.
struct KindCallbacks {
    const char* loadSucceeded;
    const char* loadFailed;
    const char* opened;
    const char* failed;
    const char* clicked;
    const char* closed;
};

// Of() uses the kind's integer value as an index with no bounds check, so the rows must stay in
// the enum's order, and a new kind needs its row here.
constexpr KindCallbacks callbacks[] = {
    {"OnInterstitialLoadSucceeded", "OnInterstitialLoadFailed", "OnInterstitialOpened", "OnInterstitialFailed",
     "OnInterstitialClicked", "OnInterstitialClosed"},
    {"OnVideoLoadSucceeded", "OnVideoLoadFailed", "OnVideoOpened", "OnVideoFailed", "OnVideoClicked", "OnVideoClosed"},
    {"OnBannerLoadSucceeded", "OnBannerLoadFailed", "OnBannerOpened", "OnBannerFailed", "OnBannerClicked",
     "OnBannerClosed"},
};

const KindCallbacks& Of(TestAdKind kind) {
    return callbacks[static_cast<int>(kind)];
}

}  // namespace

TestHuaweiAds::TestHuaweiAds()
    : network({
          .loaded = [](TestAdKind kind) { Answer(Of(kind).loadSucceeded); },
          .loadFailed = [](TestAdKind kind, const std::string& error) { Answer(Of(kind).loadFailed, error); },
          .opened = [](TestAdKind kind) { Answer(Of(kind).opened); },
          .showFailed = [](TestAdKind kind, const std::string& error) { Answer(Of(kind).failed, error); },
          .clicked = [](TestAdKind kind) { Answer(Of(kind).clicked); },
          .rewarded =
              [this] {
                  // Set before the messages go out, and kept until the video closes, so that
                  // closing it doesn't count as a cancel.
                  rewarded = true;
                  Answer("OnVideoFinished");
                  Answer("OnVideoRewarded");
              },
          .closed =
              [this](TestAdKind kind) {
                  // The exchange reads the flag and clears it for the next video. Closed early, a
                  // video sends OnVideoCancelled and then OnVideoClosed; after its reward,
                  // OnVideoClosed alone.
                  if (kind == TestAdKind::Rewarded && !std::exchange(rewarded, false)) Answer("OnVideoCancelled");
                  Answer(Of(kind).closed);
              },
      }) {}

void TestHuaweiAds::Answer(const char* callback, const std::string& message) {
    Platform::NativeMessages::Send(callbackObjectName, callback, message);
}

Platform::NativeValue TestHuaweiAds::Call(std::string_view method, const Platform::NativeArguments& arguments) {
    using Kind = TestAdKind;
    // shared_from_this needs the object to be owned by a shared_ptr already; one on the stack
    // would throw here.
    if (method == "getInstance") return std::static_pointer_cast<Platform::NativeObject>(shared_from_this());
    // Accepted without effect, so that these calls don't fall through to the base class as unknown
    // methods.
    if (method == "initialize" || method == "setTestMode" || method == "setConsent") return {};
    if (method == "loadInterstitial")
        network.Load(Kind::Interstitial);
    else if (method == "isInterstitialLoaded")
        return network.IsLoaded(Kind::Interstitial);
    else if (method == "isInterstitialLoading")
        return network.IsLoading(Kind::Interstitial);
    else if (method == "showInterstitial")
        network.Show(Kind::Interstitial);
    else if (method == "loadRewardedVideo")
        network.Load(Kind::Rewarded);
    else if (method == "isRewardedVideoLoaded")
        return network.IsLoaded(Kind::Rewarded);
    else if (method == "isRewardedVideoShown")
        return network.IsShowing(Kind::Rewarded);
    else if (method == "showRewardedVideo")
        network.Show(Kind::Rewarded);
    else if (method == "loadBanner")
        network.Load(Kind::Banner);
    else if (method == "isBannerLoaded")
        return network.IsLoaded(Kind::Banner);
    else if (method == "showBanner") {
        // The state before and after Show is compared so that OnBannerOpened marks a change from
        // hidden to showing. A second showBanner, or a Show that puts nothing up, sends nothing
        // from here.
        const bool wasShown = network.IsShowing(Kind::Banner);
        network.Show(Kind::Banner);
        if (!wasShown && network.IsShowing(Kind::Banner)) Answer(Of(Kind::Banner).opened);
    } else if (method == "hideBanner") {
        // Asked before HideBanner, while the network can still tell whether a banner was up;
        // hiding a hidden banner sends no message.
        if (network.IsShowing(Kind::Banner)) Answer(Of(Kind::Banner).closed);
        network.HideBanner();
    } else {
        return NativeObject::Call(method, arguments);
    }
    return {};
}

Platform::NativeValue TestHuaweiAds::GetField(std::string_view field) {
    if (field == "CALLBACK_OBJECT_NAME") return std::string(callbackObjectName);
    return NativeObject::GetField(field);
}

}  // namespace Pelmora::Desktop
