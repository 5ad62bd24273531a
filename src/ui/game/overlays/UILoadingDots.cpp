/*
 * Runs a row of dots as one looping sequence, which the controller finds and kills by its id
 * instead of keeping a handle. StartLoading lays the Show and Hide tweens of the dots on a shared
 * timeline. CancelLoading just kills the loop, and the kill callback then shrinks the dots away.
 */
#include "ui/game/overlays/UILoadingDots.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Pelmora {
namespace {

constexpr float hidePause = 0.15f;  // s after the last dot has popped up

}  // namespace

void UILoadingDotsController::Bind(Fields& fields) {
    PELMORA_BIND(fields, durationDotShow, durationDotHide, easeDotShow, easeDotHide, offsetDotShow, offsetDotHide,
                 loadingDots);
}

// The instance id keeps rows apart, so that stopping one row does not kill the loop of another.
std::string UILoadingDotsController::TweenId(const char* word) const {
    return word + std::to_string(Object().InstanceId());
}

void UILoadingDotsController::OnFrame() {
    if (Input::WasDeveloperKeyPressed(Key::B)) Prepare();
    if (Input::WasDeveloperKeyPressed(Key::N)) StartLoading();
    if (Input::WasDeveloperKeyPressed(Key::M)) CancelLoading();
}

void UILoadingDotsController::Prepare() {
    // The loop has to end before the scales are reset, or it would go on writing them.
    Tweens::Kill(TweenId("LoadingDots"));
    for (const auto& dot : loadingDots)
        if (dot) dot->Prepare();
}

void UILoadingDotsController::StartLoading() {
    const std::string id = TweenId("LoadingDots");
    if (Tweens::IsTweening(id)) return;
    Prepare();
    Sequence loop = Tweens::NewSequence(this).SetId(id);
    const float count = float(loadingDots.size());
    // With three dots and the default times, the dots pop up at 0, 0.15 and 0.3 s, and shrinking
    // starts at 0.3 + 0.15 + 0.15 = 0.6 s, then 0.68 and 0.76 s. An empty entry keeps its time
    // slot.
    const float hidesFrom = (count - 1) * offsetDotShow + offsetDotShow + hidePause;
    for (std::size_t i = 0; i < loadingDots.size(); ++i)
        if (loadingDots[i]) loop.Insert(float(i) * offsetDotShow, loadingDots[i]->Show(*this));
    for (std::size_t j = 0; j < loadingDots.size(); ++j)
        if (loadingDots[j]) loop.Insert(hidesFrom + float(j) * offsetDotHide, loadingDots[j]->Hide(*this));
    loop.SetLoops(-1).OnKill([this] { HideLoading(); });
}

void UILoadingDotsController::CancelLoading() {
    Tweens::Kill(TweenId("LoadingDots"));
}

void UILoadingDotsController::HideLoading() {
    const std::string id = TweenId("HideDots");
    for (const auto& dot : loadingDots)
        if (dot) dot->Hide(*this).SetId(id);
}

void UILoadingDot::Prepare() {
    GetTransform().SetLocalScale(0);
}

Tween UILoadingDot::Show(const UILoadingDotsController& dots) {
    return Tweens::Scale(GetTransform(), 1.0f, dots.durationDotShow).SetEase(dots.easeDotShow);
}

Tween UILoadingDot::Hide(const UILoadingDotsController& dots) {
    return Tweens::Scale(GetTransform(), 0.0f, dots.durationDotHide).SetEase(dots.easeDotHide);
}

}  // namespace Pelmora
