/*
 * Shows a dimmed overlay with a pulsing word or a row of dots until Disable is called. Enable sets
 * everything up, fades the screen group in and starts the chosen animation when that fade
 * completes; Disable waits, fades out and then releases the back key. The fades and the letter
 * loop are sequences with fixed ids, through which the methods stop each other's work.
 */
#include "ui/game/overlays/UIOverlayLoading.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/game/overlays/UILoadingDots.h"
#include "ui/game/overlays/UIOverlayCover.h"
#include "ui/game/tweens/UiTweens.h"

namespace Pelmora {
namespace {

constexpr const char* idIn = "OverlayLoadingIn";
constexpr const char* idOut = "OverlayLoadingOut";
constexpr const char* idLetters = "OverlayLoadingChar";
constexpr float lettersPause = 0.3f;    // s before the letters fade
constexpr float lettersFadeOut = 0.3f;  // s, all together
constexpr float letterFadeIn = 0.2f;    // s, each in turn
constexpr float letterStep = 0.05f;     // s

// The index is checked on every read and write because the list of looks can be replaced while a
// tween runs. The tween holds a reference to the text, which must outlive it.
Tween LetterAlpha(Text& text, std::size_t index, float to, float duration) {
    return Tweens::To(
        text, [&text, index] { return index < text.characterLooks.size() ? text.characterLooks[index].alpha : 1.0f; },
        [&text, index](float alpha) {
            if (index < text.characterLooks.size()) text.characterLooks[index].alpha = alpha;
        },
        to, duration);
}

}  // namespace

void UIOverlayLoading::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerOverlay, canvasGroupScreen, imageBackgroundDimmer, loadingDotsController);
    PELMORA_BIND_OPTIONAL(fields, textLoading, textInfoInternetConnection);
}

void UIOverlayLoading::Enable(LoadingType type, float bgAlpha, bool showImmediately, bool showInfoInternetConnection) {
    // isEnabled stays set until the fade-out ends, so a call within the 0.25 s after Disable is
    // dropped too.
    if (isEnabled) return;
    Object().SetActive(true);
    isEnabled = true;
    loadingType = type;
    LockBackKey(true);
    // Without a text in the layout, a request for text shows the dots instead.
    const bool asText = type == LoadingType::Text && textLoading;
    if (textInfoInternetConnection) textInfoInternetConnection->SetObjectActive(asText && showInfoInternetConnection);

    Tweens::Kill(idOut);
    // An alpha of exactly 0 means 0.95, so 0 cannot ask for a clear background; 0.5 is taken as it
    // is.
    imageBackgroundDimmer->SetAlpha(bgAlpha == 0 ? defaultDim : bgAlpha);
    if (textLoading) {
        textLoading->SetAlpha(0);
        textLoading->SetObjectActive(asText);
    }
    loadingDotsController->SetObjectActive(!asText);
    // Shown at once, the fade runs from 1 to 1, so the animation still starts 0.2 s later.
    canvasGroupScreen->alpha = showImmediately ? 1 : 0;
    containerOverlay->SetActive(true);
    Tweens::NewSequence(this)
        .SetId(idIn)
        .Append(UiTweens::Fade(*canvasGroupScreen, 1, fadeIn).SetEase(Ease::InSine))
        .OnComplete([this, asText] {
            if (asText) {
                StartTextLoop();
            } else {
                loadingDotsController->StartLoading();
            }
        });
}

void UIOverlayLoading::Disable() {
    // Stops a fade-in under way, whose completion would otherwise start the letters or dots on an
    // overlay that is leaving.
    Tweens::Kill(idIn);
    if (loadingType == LoadingType::Dots) loadingDotsController->CancelLoading();
    Tweens::NewSequence(this)
        .SetId(idOut)
        .AppendInterval(outPause)
        .Append(UiTweens::Fade(*canvasGroupScreen, 0, fadeOut).SetEase(Ease::InSine))
        .OnComplete([this] {
            containerOverlay->SetActive(false);
            if (loadingType == LoadingType::Text) Tweens::Kill(idLetters);
            isEnabled = false;
            LockBackKey(false);
        });
}

void UIOverlayLoading::StartTextLoop() {
    Text& text = *textLoading;
    const std::string letters = text.VisibleText();
    std::size_t count = 0;
    // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "né"
    // has three bytes but counts as 2.
    for (const char c : letters) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    text.characterLooks.assign(count, CharacterLook{});
    text.SetAlpha(1);
    Sequence loop = Tweens::NewSequence(this).SetId(idLetters).AppendInterval(lettersPause);
    const float fadedAt = lettersPause + letterStep;
    // All letters fade together from 0.35 to 0.65 s.
    for (std::size_t i = 0; i < count; ++i)
        loop.Insert(fadedAt, LetterAlpha(text, i, 0, lettersFadeOut).SetEase(Ease::InSine));
    // Appended one behind the other, with delays of 0, 0.05, 0.1 s and so on, so the pauses
    // between letters grow along the word.
    for (std::size_t i = 0; i < count; ++i)
        loop.Append(LetterAlpha(text, i, 1, letterFadeIn).SetEase(Ease::InSine).SetDelay(letterStep * float(i)));
    loop.SetLoops(-1);
}

}  // namespace Pelmora
