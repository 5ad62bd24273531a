/*
 * Plays a chain of promotional videos through one square object. Show checks and stores the
 * texture, host and handler, then ShowInternal starts the video on the main thread, raises Shown
 * and reports the impression. At the end of a video, or on a tap, ShowNextCreation asks the
 * service for another square and takes over its data, so the player, texture and listeners stay
 * the same. Hide is the one way out: it sets isDestroyed, after which Show, Click and Hide are
 * refused.
 */
#include "framework/crosspromo/EmbeddedSquare.h"

#include <stdexcept>

#include "engine/video/VideoPlayer.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadUtility.h"
#include "framework/crosspromo/CrossPromoConfig.h"
#include "framework/crosspromo/CrossPromoService.h"

namespace Ambrel::CrossPromo {

namespace {

constexpr const char* disposedAd =
    "This ad is disposed and should no longer be used. Request new ad through the service.";

}  // namespace

EmbeddedSquare::EmbeddedSquare(std::weak_ptr<CrossPromoService> service, std::string assetUrl, DisplayedAdInfo info)
    : service(std::move(service)), assetUrl(std::move(assetUrl)), currentlyDisplayedAdInfo(std::move(info)) {}

EmbeddedSquare::~EmbeddedSquare() {
    loopPointSubscription.Cancel();
}

bool EmbeddedSquare::RefuseWhenDestroyed() {
    if (!isDestroyed) return false;
    Exceptions::Throw(std::logic_error(disposedAd));
    return true;
}

void EmbeddedSquare::Show(Pelmora::SharedTexture targetTexture, Pelmora::SceneObject* host,
                          HideHandler hideElementDisplayingAdHandler) {
    if (RefuseWhenDestroyed()) {
        ShowFailed.Raise();
        return;
    }
    // The first missing argument is the one named: with a handler but neither host nor texture,
    // the message says "host".
    const char* missing = !hideElementDisplayingAdHandler ? "hideElementDisplayingAdHandler"
                          : !host                         ? "host"
                          : !targetTexture                ? "targetTexture"
                                                          : nullptr;
    if (missing) {
        Exceptions::Throw(std::invalid_argument(std::string("Value cannot be null. (Parameter '") + missing + "')"));
        return;
    }
    renderTexture = std::move(targetTexture);
    hostObject = host;
    hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
    // The square may be hidden or released before this runs, hence the weak pointer and the second
    // isDestroyed check. It must be owned by a shared_ptr, or the weak pointer is empty and
    // nothing plays.
    Utility::ThreadUtility::ExecuteOnMainThread([weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && !self->isDestroyed) self->ShowInternal();
    });
}

void EmbeddedSquare::ShowInternal() {
    if (!hostObject) return;
    if (!videoPlayer) videoPlayer = &hostObject->Add<Pelmora::VideoPlayer>();
    videoPlayer->targetTexture = renderTexture;
    // This method runs again for each creative, so the old subscription goes first; two would
    // handle one video end twice.
    loopPointSubscription.Cancel();
    loopPointSubscription = videoPlayer->LoopPointReached.Subscribe([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->OnLoopPointReached();
    });
    // With AutoDisplayNextCreation on, the video plays once so that its end leads to the next one;
    // with it off, LoopCreationInManualMode chooses between looping and hiding at the end.
    videoPlayer->isLooping = !AutoDisplayNextCreation && LoopCreationInManualMode;
    videoPlayer->SetUrl(assetUrl);
    const auto self = shared_from_this();  // a Shown handler may drop the last other reference
    Shown.Raise();
    if (const auto owner = service.lock()) owner->ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo);
}

void EmbeddedSquare::OnLoopPointReached() {
    // A video that could not be decoded ends the square rather than racing through every creative in one frame each.
    const bool failed = videoPlayer && videoPlayer->HasFailed();
    // The player's flag was set when the video started, so turning AutoDisplayNextCreation on
    // later does not stop a video that already loops.
    if (!failed && videoPlayer && videoPlayer->isLooping) return;
    loopPointSubscription.Cancel();
    if (!failed && AutoDisplayNextCreation) {
        ShowNextCreation();
    } else if (failed || !LoopCreationInManualMode) {
        Hide();
    }
}

void EmbeddedSquare::ShowNextCreation() {
    if (RefuseWhenDestroyed()) {
        ShowFailed.Raise();
        return;
    }
    const auto owner = service.lock();
    const auto next = owner ? std::dynamic_pointer_cast<EmbeddedSquare>(
                                  owner->GetAd(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo.placementIdentifier))
                            : nullptr;
    // No service, or no ready creative, ends the square. With a single ready creative the queue
    // wraps round and the same video plays again.
    if (!next) {
        Hide();
        return;
    }
    assetUrl = next->assetUrl;
    isVideo = next->isVideo;
    currentlyDisplayedAdInfo = next->currentlyDisplayedAdInfo;
    ShowInternal();
}

void EmbeddedSquare::Show() {
    Exceptions::Throw(
        std::logic_error("This method is not supported for EmbeddedSquare. Use Show(targetTexture, host, "
                         "hideElementDisplayingAdHandler) with a render texture and a host object instead."));
}

void EmbeddedSquare::Click() {
    if (RefuseWhenDestroyed()) return;
    const auto keep = shared_from_this();
    Clicked.Raise();
    const auto owner = service.lock();
    // Reported before the switch, because ShowNextCreation overwrites currentlyDisplayedAdInfo
    // with the next creative's.
    if (owner) owner->ExecuteClick(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo);
    // Without the service this falls to ShowNextVideo, which finds no next creative and hides the
    // square.
    const auto behaviour = owner ? owner->SquareBehaviourOnClick() : EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    switch (behaviour) {
        case EmbeddedSquareBehaviourOnClick::DoNothing: return;
        case EmbeddedSquareBehaviourOnClick::Hide: return Hide();
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo: return ShowNextCreation();
    }
    Exceptions::Throw(std::out_of_range("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
    if (RefuseWhenDestroyed()) return;
    // The handler may drop the owner's reference, as EmbeddedSquareAdPlayer does, and members are
    // still used after it.
    const auto keep = shared_from_this();
    // Set before the handlers run, so that a Hide called from one of them is refused rather than
    // repeated.
    isDestroyed = true;
    loopPointSubscription.Cancel();
    if (auto* player = videoPlayer.Get()) {
        player->Stop();
        player->Object().Destroy(*player);
    }
    videoPlayer = nullptr;
    if (hideElementDisplayingAd) hideElementDisplayingAd(*this);
    hostObject = nullptr;
    renderTexture.reset();
    Hidden.Raise();
    hideElementDisplayingAd = nullptr;
    Hidden.Clear();
}

void EmbeddedSquare::Impress() {
    if (isDestroyed || AutoExecuteImpression) return;
    if (const auto owner = service.lock()) owner->ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo);
}

void EmbeddedSquareController::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    Log::InfoFormat("[CP] Received waterfalls for Embedded Square. Entries: {0}", entries.size());
    WaterfallController::SetWaterfallsData(entries);
}

// Does not move the queue on, which waits for the impression, so two requests in a row can give
// the same creative.
std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    const auto element = NextElement(placement);
    if (!element) return nullptr;
    return std::make_shared<EmbeddedSquare>(service, element->localContentAssetUrl,
                                            MakeDisplayedAdInfo(placement, *element));
}

}  // namespace Ambrel::CrossPromo
