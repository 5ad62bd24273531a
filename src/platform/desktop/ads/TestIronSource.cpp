/*
 * Translates the events of a test network into the agent's own, and keeps a rewarded video in
 * supply. init asks for the first load, and each close, failed show or failed load schedules
 * another through LoadVideoAfter, so the game never requests a rewarded video itself.
 * Interstitials and banners load when asked. The placement given to showRewardedVideo is kept
 * until the reward event, which reports it.
 */
#include "platform/desktop/ads/TestIronSource.h"

#include "engine/core/Routine.h"

namespace Pelmora::Desktop {

namespace {

constexpr float videoRetrySeconds = 5;  // of real time, after a rewarded video failed to load
constexpr const char* segmentName = "Test segment";

}  // namespace

TestIronSource::TestIronSource()
    : network({
          .loaded =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialReady.Raise();
                  if (kind == TestAdKind::Rewarded) rewardedVideoAvailabilityChanged.Raise(true);
                  if (kind == TestAdKind::Banner) {
                      // Shown before the event is raised: a handler that hides the banner would
                      // otherwise have its hiding undone by this call.
                      network.Show(TestAdKind::Banner);  // a loaded banner shows itself
                      bannerLoaded.Raise();
                  }
              },
          .loadFailed =
              [this](TestAdKind kind, const std::string& error) {
                  if (kind == TestAdKind::Interstitial) interstitialLoadFailed.Raise(error);
                  if (kind == TestAdKind::Banner) bannerLoadFailed.Raise(error);
                  if (kind == TestAdKind::Rewarded) {
                      rewardedVideoAvailabilityChanged.Raise(false);
                      // A failure here schedules the next try, so loading goes on until one
                      // succeeds; the delay keeps repeated failures from following each other
                      // without a pause.
                      LoadVideoAfter(videoRetrySeconds);
                  }
              },
          .opened =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) {
                      interstitialOpened.Raise();
                      interstitialShowSucceeded.Raise();
                  }
                  if (kind == TestAdKind::Rewarded) {
                      rewardedVideoOpened.Raise();
                      rewardedVideoStarted.Raise();
                  }
              },
          .showFailed =
              [this](TestAdKind kind, const std::string& error) {
                  if (kind == TestAdKind::Interstitial) interstitialShowFailed.Raise(error);
                  if (kind == TestAdKind::Rewarded) {
                      rewardedVideoShowFailed.Raise(error);
                      // No wait here, unlike after a failed load: the next video is requested with
                      // a delay of zero.
                      LoadVideoAfter(0);
                  }
              },
          .clicked =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialClicked.Raise();
                  if (kind == TestAdKind::Banner) bannerClicked.Raise();
              },
          .rewarded =
              [this] {
                  rewardedVideoEnded.Raise();
                  rewardedVideoRewarded.Raise(rewardedPlacement);
              },
          .closed =
              [this](TestAdKind kind) {
                  if (kind == TestAdKind::Interstitial) interstitialClosed.Raise();
                  if (kind == TestAdKind::Rewarded) {
                      rewardedVideoClosed.Raise();
                      // The shown video is used up, so listeners hear false first; the load
                      // requested next raises true once it succeeds.
                      rewardedVideoAvailabilityChanged.Raise(false);
                      LoadVideoAfter(0);
                  }
              },
      }) {}

void TestIronSource::init(const std::string&) {
    // The app key plays no part; starting up amounts to requesting the first rewarded video.
    LoadVideoAfter(0);
}

void TestIronSource::setSegment(const std::map<std::string, std::string>&) {
    // The properties are ignored and the same segment name is reported whatever they hold. The
    // event goes through a routine, as an answer from a service would, not straight from this
    // call.
    Routines::CallAfterRealtime(&network, 0, [this] { segmentReceived.Raise(segmentName); });
}

void TestIronSource::showRewardedVideo(const std::string& placement) {
    // Stored before Show so that any callback from the network already finds the placement of this
    // video.
    rewardedPlacement = placement;
    network.Show(TestAdKind::Rewarded);
}

void TestIronSource::LoadVideoAfter(float realSeconds) {
    Routines::CallAfterRealtime(&network, realSeconds, [this] { network.Load(TestAdKind::Rewarded); });
}

}  // namespace Pelmora::Desktop
