/*
 * Runs one menu square at a time. ShowAd takes a square from the service and plays it into the
 * component's own texture; the image and container appear only once Shown is raised. The square's
 * hide handler brings the component back to idle, whether the videos ran out, a tap ended them or
 * HideAd was called.
 */
#include "framework/crosspromo/EmbeddedSquareAdPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Core.h"
#include "framework/crosspromo/CrossPromoService.h"
#include "framework/crosspromo/EmbeddedSquare.h"

namespace Ambrel::CrossPromo {

void EmbeddedSquareAdPlayer::Bind(Pelmora::Fields& fields) {
    PELMORA_BIND(fields, container, rawImage, buttonDisplayAd);
    PELMORA_BIND(fields, renderTextureResolution);
}

void EmbeddedSquareAdPlayer::OnCreate() {
    // Four bytes a pixel: the default 512 a side makes 512 x 512 x 4 = 1,048,576 bytes.
    renderTexture =
        Pelmora::Texture::FromPixels(renderTextureResolution, renderTextureResolution, Pelmora::PixelFormat::Rgba8);
    renderTexture->name = "Embedded square";
    if (rawImage) rawImage->texture = renderTexture;
    SetVisible(false);
}

void EmbeddedSquareAdPlayer::OnEnable() {
    if (buttonDisplayAd) clickSubscription = buttonDisplayAd->onClick.Subscribe(this, [this] { DisplayAd(); });
}

void EmbeddedSquareAdPlayer::OnDisable() {
    clickSubscription.Cancel();
}

void EmbeddedSquareAdPlayer::OnDestroy() {
    // Set first, because Hide below calls OnSquareHidden, which must then leave the image and
    // container alone.
    isInOnDestroy = true;
    if (const auto ad = std::exchange(currentAd, nullptr)) {
        shownSubscription.Cancel();
        if (!ad->IsDestroyed()) ad->Hide();
    }
    if (rawImage) rawImage->texture.reset();
    renderTexture.reset();
}

bool EmbeddedSquareAdPlayer::IsVideoReady() const {
    const auto service = Core::GetService<CrossPromoService>();
    return service && service->IsAdAvailable(AdUnit::EmbeddedSquare);
}

void EmbeddedSquareAdPlayer::ShowAd() {
    if (isShowingAd) return;
    const auto service = Core::GetService<CrossPromoService>();
    if (!service || !service->IsAdAvailable(AdUnit::EmbeddedSquare)) return;
    currentAd = std::dynamic_pointer_cast<EmbeddedSquare>(service->GetAd(AdUnit::EmbeddedSquare));
    // Stays idle when nothing came back, so that a later call may try again.
    if (!currentAd) return;
    // State and subscription are in place before Show, which can raise Shown before it returns.
    isShowingAd = true;
    shownSubscription = currentAd->Shown.Subscribe(this, [this] { OnSquareShown(); });
    currentAd->Show(renderTexture, &Object(), [this](EmbeddedSquare&) { OnSquareHidden(); });
}

void EmbeddedSquareAdPlayer::HideAd() {
    if (currentAd && !currentAd->IsDestroyed()) currentAd->Hide();
}

void EmbeddedSquareAdPlayer::DisplayAd() {
    if (currentAd && !currentAd->IsDestroyed()) currentAd->Click();
}

void EmbeddedSquareAdPlayer::OnSquareShown() {
    // Shown is raised again for each following creative; only the first has to reveal the image.
    shownSubscription.Cancel();
    SetVisible(true);
}

void EmbeddedSquareAdPlayer::OnSquareHidden() {
    if (isInOnDestroy) return;
    shownSubscription.Cancel();
    isShowingAd = false;
    // Hide holds its own reference, so the square outlives this reset.
    currentAd.reset();
    SetVisible(false);
}

void EmbeddedSquareAdPlayer::SetVisible(bool visible) {
    if (rawImage) rawImage->SetEnabled(visible);
    if (container) container->SetActive(visible);
}

}  // namespace Ambrel::CrossPromo
