#pragma once

#include <functional>
#include <map>
#include <string>

namespace Pelmora {

// The rewarded placements; each name is the placement text handed to the SDK.
enum class VideoVariant { Multiplier = 0, Upgrade = 1 };

// The game's only door to the publisher's SDK. Until the SDK is started and its remote configuration has been fetched,
// it answers as it does before start-up: every remote parameter is empty, so every reader falls back to its default.
class FnkSDKWrapper {
public:
    // The fetched remote value of `key`, or empty text while nothing has been fetched or the key has no value.
    static std::string GetRemoteParameter(const std::string& key);

    // The SDK's local configuration gives the game nothing of its own.
    static std::string GetLocalParameter(const std::string& key);

    // Hands an analytics event to the SDK, which decides whether it reaches the analytics service.
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);

    // The remote switch "REVIEW_MODE": the store is reviewing this build.
    static bool IsInReview();

    // A rewarded video of the placement is ready to be shown; never before the SDK has started.
    static bool IsVideoAvailable(VideoVariant variant);
    // Shows a rewarded video; `callback` learns whether it was watched to its end. Before the SDK has started nothing
    // is shown and the callback stays pending.
    static void WatchVideo(std::function<void(bool)> callback, VideoVariant variant,
                           std::function<void()> videoStartCallback = {});

    // Whether an interstitial of `placement` could be shown now: never before the SDK has started.
    static bool IsInterstitialAvailable(const std::string& placement);
    // Shows an interstitial of `placement`; before the SDK has started there is none to show.
    static void ShowInterstitial(const std::string& placement);

    // Opens the game's page in the platform's store.
    static void OpenCurrentPlatformStore();
};

}  // namespace Pelmora
