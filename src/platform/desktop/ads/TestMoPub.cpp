/*
 * Passes a test network's events on as MoPub events, each with the ad unit id noted earlier for
 * its kind. Requests go from the header's one-line methods to the network, and the answers come
 * back through the handlers given to it in the constructor. Kinds that a handler doesn't mention
 * raise nothing, such as a click on a rewarded video.
 */
#include "platform/desktop/ads/TestMoPub.h"

#include "engine/core/Routine.h"

namespace Pelmora::Desktop {

namespace {

constexpr float bannerHeight = 50;  // points

}  // namespace

TestMoPub::TestMoPub()
    : network({
          .loaded =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialLoaded.Raise(interstitialId);
                  if (kind == TestAdKind::Rewarded) rewardedVideoLoaded.Raise(rewardedId);
                  if (kind == TestAdKind::Banner) {
                      // Comes before the event, so that a handler which hides the banner has the
                      // last word.
                      network.Show(TestAdKind::Banner);  // a loaded banner shows itself
                      bannerLoaded.Raise(bannerId, bannerHeight);
                  }
              },
          .loadFailed =
              [this](TestAdKind kind, const std::string& error) {
                  if (kind == TestAdKind::Interstitial) interstitialFailed.Raise(interstitialId, error);
                  if (kind == TestAdKind::Rewarded) rewardedVideoFailed.Raise(rewardedId, error);
                  if (kind == TestAdKind::Banner) bannerFailed.Raise(bannerId, error);
              },
          .opened =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialShown.Raise(interstitialId);
                  if (kind == TestAdKind::Rewarded) rewardedVideoShown.Raise(rewardedId);
              },
          .showFailed =
              [this](TestAdKind kind, const std::string& error) {
                  // An interstitial that fails to show raises the same event as one that fails to
                  // load, so just the error text can tell them apart; rewarded videos have an
                  // event for each.
                  if (kind == TestAdKind::Interstitial) interstitialFailed.Raise(interstitialId, error);
                  if (kind == TestAdKind::Rewarded) rewardedVideoFailedToPlay.Raise(rewardedId, error);
              },
          .clicked =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialClicked.Raise(interstitialId);
                  if (kind == TestAdKind::Banner) bannerClicked.Raise(bannerId);
              },
          .rewarded = [this] { rewardedVideoReceivedReward.Raise(rewardedId); },
          .closed =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialDismissed.Raise(interstitialId);
                  if (kind == TestAdKind::Rewarded) rewardedVideoClosed.Raise(rewardedId);
              },
      }) {}

void TestMoPub::InitializeSdk(const Platform::SdkConfiguration& configuration) {
    // The id is copied into the lambda because the configuration is a reference that may be gone
    // when the routine runs.
    Routines::CallAfterRealtime(&network, 0, [this, adUnitId = configuration.adUnitId] {
        // Set before the event, so a handler that asks IsSdkInitialized gets true.
        initialized = true;
        sdkInitialized.Raise(adUnitId);
    });
}

void TestMoPub::ShowBanner(const std::string&, bool shown) {
    if (shown) {
        network.Show(TestAdKind::Banner);
    } else {
        network.HideBanner();
    }
}

}  // namespace Pelmora::Desktop
