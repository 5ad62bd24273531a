/*
 * Plays the overlay of a failed run as one tween sequence: Show resets the visuals through
 * Prepare, dims the background, pops in the two images, waits and calls Hide, which fades the
 * group out and switches the content off. It starts on the game manager's fail event or a
 * developer key.
 */
#include "game/run/GameResultState.h"

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/run/GameManager.h"

namespace Pelmora {
namespace {

// Shared by the showing and the hiding sequence, so that one Kill stops whichever is running.
constexpr const char* tweenId = "StateFail";
constexpr float dimmedAlpha = 0.35f;
constexpr float imageStartScale = 4;
constexpr float imageScale = 2;

// The accessors hold the graphic by reference, so it must outlive the tween.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::Alpha(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color color) { graphic.color = color; }, alpha,
        duration);
}

// The image scales down into place as it appears.
Sequence PopIn(Image& image) {
    return Tweens::NewSequence()
        .Append(Tweens::Scale(image.GetTransform(), imageScale, 0.2f).SetEase(Ease::OutBack))
        .Join(Fade(image, 1, 0.2f).SetEase(Ease::OutCirc));
}

}  // namespace

void GameResultState::Bind(Fields& fields) {
    PELMORA_BIND(fields, goContent, cgContent, pImageBackground, imageStateFailThumbsDown, imageStateFailText,
                 durationToHide);
    PELMORA_BIND_OPTIONAL(fields, psBurstFail);
}

void GameResultState::OnCreate() {
    goContent->SetActive(false);
}

void GameResultState::OnEnable() {
    // Without a game manager at this moment the overlay does not listen for fails.
    if (GameManager::instance) Listen(GameManager::instance->onGameFailed, &GameResultState::Show);
}

void GameResultState::OnFrame() {
    if (Input::WasDeveloperKeyPressed(Key::N)) Show();
}

void GameResultState::Prepare() {
    // Must come first: a sequence left from an earlier Show would otherwise hide the new one
    // midway.
    Tweens::Kill(tweenId);
    goContent->SetActive(true);
    // The last Hide left the group at 0.
    cgContent->alpha = 1;
    pImageBackground->SetAlpha(0);
    for (Image* image : {imageStateFailThumbsDown.Get(), imageStateFailText.Get()}) {
        image->SetAlpha(0);
        image->GetTransform().SetLocalScale(imageStartScale);
    }
}

void GameResultState::Show() {
    Prepare();
    if (psBurstFail) psBurstFail->Play();
    // The steps run one after another: 0.1 s dimming, 0.2 s for each image and the default 3 s
    // wait, so Hide starts after 3.5 s.
    Tweens::NewSequence(this)
        .SetId(tweenId)
        .Append(Fade(*pImageBackground, dimmedAlpha, 0.1f).SetEase(Ease::OutCirc))
        .Append(PopIn(*imageStateFailThumbsDown))
        .Append(PopIn(*imageStateFailText))
        .AppendInterval(durationToHide)
        .AppendCallback([this] { Hide(); });
}

void GameResultState::Hide() {
    CanvasGroup& group = *cgContent;
    Tweens::NewSequence(this)
        .SetId(tweenId)
        .Append(Tweens::To(
                    group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, 0.0f, 0.2f)
                    .SetEase(Ease::InOutSine))
        .AppendCallback([this] { Disable(); });
}

void GameResultState::Disable() {
    goContent->SetActive(false);
}

}  // namespace Pelmora
