/*
 * Animates a card's selection frame and its cover gradient. ResetIndicator gives the frame its
 * hidden start, ShowIndicator pops it in and hands over to Breathe when the pop completes, and
 * StartGradientLoop runs independently of both. Both loops are endless, so a card has to call
 * KillCardTweens to stop them.
 */
#include "ui/game/widgets/SelectionCardTweens.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"

namespace Pelmora::SelectionCardTweens {
namespace {

// The indicator's resting shape and the tight one it breathes to; canvas units.
constexpr float restBorder = 12.5f;
constexpr float restRadius = 12;
constexpr float tightBorder = 4;
constexpr float tightRadius = 0;
constexpr float loopRadius = 12.5f;  // the shape it returns to in the loop
constexpr float loopBorder = 12;

constexpr float popSeconds = 0.3f;
constexpr float shapeSeconds = 0.25f;
constexpr float shrinkPunchSeconds = 0.15f;
constexpr float growPunchSeconds = 0.3f;
constexpr float tightPause = 0.5f;  // s
constexpr float loopPause = 2;      // s
const Vec3 shrinkPunch{-0.1f, -0.1f, 0};
const Vec3 growPunch{0.2f, 0.2f, 0};
constexpr Tweens::Punch punchSettings{6, 3};

constexpr float gradientSweep = 320;  // degrees a turn
constexpr float gradientSeconds = 8;

Tween RadiusTo(Image& image, float radius) {
    return Tweens::To(
        image, [&image] { return image.cornerRadius; }, [&image](float value) { image.cornerRadius = value; }, radius,
        shapeSeconds);
}

Tween BorderTo(Image& image, float width) {
    return Tweens::To(
        image, [&image] { return image.borderWidth; }, [&image](float value) { image.borderWidth = value; }, width,
        shapeSeconds);
}

void Breathe(Image& indicator, const std::string& id) {
    Transform& transform = indicator.GetTransform();
    Tweens::NewSequence(&indicator)
        .SetId(id)
        .Append(RadiusTo(indicator, tightRadius).SetEase(Ease::InOutSine))
        .Join(BorderTo(indicator, tightBorder).SetEase(Ease::OutBack))
        .Append(Tweens::PunchScale(transform, shrinkPunch, shrinkPunchSeconds, punchSettings).SetEase(Ease::OutBack))
        .AppendInterval(tightPause)
        .Append(RadiusTo(indicator, loopRadius).SetEase(Ease::InOutSine))
        .Join(BorderTo(indicator, loopBorder).SetEase(Ease::InOutSine))
        .Append(Tweens::PunchScale(transform, growPunch, growPunchSeconds, punchSettings).SetEase(Ease::OutBack))
        .AppendInterval(loopPause)
        .SetLoops(-1);
}

}  // namespace

// The instance id is appended to the base: object 42 gets "tweenCurrentLevelIndicator42".
std::string CardTweenId(const char* base, const Component& card) {
    return base + std::to_string(card.Object().InstanceId());
}

// Stops no tween: a pop or breath still running would write over these values, so it has to be
// killed first.
void ResetIndicator(Image& indicator) {
    indicator.SetObjectActive(false);
    indicator.GetTransform().SetLocalScale(Vec3(0));
    indicator.borderWidth = restBorder;
    indicator.cornerRadius = restRadius;
}

void ShowIndicator(Image& indicator, const Component& card) {
    indicator.SetObjectActive(true);
    const std::string id = CardTweenId(tweenIdIndicator, card);
    // The pop and the breathing share this id, so one kill ends whichever is running and two never
    // write the same scale.
    Tweens::Kill(id);
    // The callback copies the id, as the local one is gone by the time the pop ends; the image is
    // held by reference.
    Tweens::Scale(indicator.GetTransform(), 1.0f, popSeconds)
        .SetEase(Ease::OutBack)
        .SetId(id)
        .OnComplete([&indicator, id] { Breathe(indicator, id); });
}

void StartGradientLoop(Gradient& gradient, const Component& card) {
    const std::string id = CardTweenId(tweenIdGradient, card);
    Tweens::Kill(id);
    gradient.angle = 0;
    // Incremental loops add up instead of jumping back: the first turn goes from 0 to 320 degrees,
    // the second from 320 to 640. The easing slows the gradient at both ends of each turn.
    Tweens::To(
        gradient, [&gradient] { return gradient.angle; }, [&gradient](float value) { gradient.angle = value; },
        gradientSweep, gradientSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Incremental)
        .SetId(id);
}

void KillCardTweens(const Component& card) {
    Tweens::Kill(CardTweenId(tweenIdIndicator, card));
    Tweens::Kill(CardTweenId(tweenIdGradient, card));
}

}  // namespace Pelmora::SelectionCardTweens
