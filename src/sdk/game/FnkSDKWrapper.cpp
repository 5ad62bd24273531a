#include "sdk/game/FnkSDKWrapper.h"

#include "game/settings/RemoteParameters.h"

namespace Pelmora {

std::string FnkSDKWrapper::GetRemoteParameter(const std::string& /*key*/) {
    // No remote configuration is fetched before the SDK starts, so there is no value to give yet.
    return {};
}

std::string FnkSDKWrapper::GetLocalParameter(const std::string& /*key*/) {
    return {};
}

void FnkSDKWrapper::SendEvent(const std::string& /*eventName*/) {
    // Events go out through the SDK's analytics once it is started; before that there is nowhere to send them.
}

void FnkSDKWrapper::SendEvent(const std::string& /*eventName*/,
                              const std::map<std::string, std::string>& /*parameters*/) {}

bool FnkSDKWrapper::IsInReview() {
    return RemoteParameters::GetParameter("REVIEW_MODE", false);
}

bool FnkSDKWrapper::IsVideoAvailable(VideoVariant /*variant*/) {
    return false;
}

void FnkSDKWrapper::WatchVideo(std::function<void(bool)> /*callback*/, VideoVariant /*variant*/,
                               std::function<void()> /*videoStartCallback*/) {
    // Without a started SDK there is no video to show and no outcome to report.
}

bool FnkSDKWrapper::IsInterstitialAvailable(const std::string& /*placement*/) {
    return false;
}

void FnkSDKWrapper::ShowInterstitial(const std::string& /*placement*/) {}

void FnkSDKWrapper::OpenCurrentPlatformStore() {
    // The platform's address opener reaches the game through the SDK, which is not started yet.
}

}  // namespace Pelmora
