/*
 * Animates interface pictures in two ways. The rays and the blinking picture hand endless tweens
 * to the tween library on enabling and kill them by id on disabling, so the id must be set before
 * the tweens start. The flip-book uses no tween and counts frames itself.
 */
#include "game/effects/ImageEffects.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Pelmora {
namespace {

constexpr float raysBreathSeconds = 2.5f;

}  // namespace

void RaysAnimation::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, animationTime, initialScale, oneSequenceRotation);
}

void RaysAnimation::OnCreate() {
    rayContainer = &GetTransform();
    // The instance id keeps a kill from stopping the tweens of another rays object.
    animationId = "rays_" + std::to_string(Object().InstanceId());
}

void RaysAnimation::OnEnable() {
    if (!rayContainer) return;
    // Incremental loops go on from the angle the last one reached, so even a part turn never jumps
    // back.
    Tweens::RotateBy(*rayContainer, oneSequenceRotation, animationTime)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetId(animationId);
    Tweens::Scale(*rayContainer, initialScale, raysBreathSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(animationId);
}

void RaysAnimation::OnDisable() {
    Tweens::Kill(animationId);
}

void ToggleAnimation::Bind(Fields& fields) {
    PELMORA_BIND(fields, image);
    PELMORA_BIND_OPTIONAL(fields, toggleOnDuration, toggleOffDuration, fadeInDuration, fadeOutDuration);
}

void ToggleAnimation::OnEnable() {
    if (!image) return;
    instanceId = std::to_string(Object().InstanceId());
    Image& picture = *image;
    const auto alpha = [&picture](float to, float seconds) {
        return Tweens::Alpha(
            picture, [&picture] { return picture.color; }, [&picture](Color c) { picture.color = c; }, to, seconds);
    };
    Tweens::NewSequence(this)
        .Append(alpha(1, fadeInDuration))
        .AppendInterval(toggleOnDuration)
        .Append(alpha(0, fadeOutDuration))
        .AppendInterval(toggleOffDuration)
        .SetLoops(-1)
        .SetId(instanceId);
}

void ToggleAnimation::OnDisable() {
    Tweens::Kill(instanceId);
}

void ImageAnimation::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, sprites, spritePerFrame, loop, destroyOnEnd);
}

void ImageAnimation::OnCreate() {
    if (!image) image = Object().Find<Image>();
}

void ImageAnimation::OnFrame() {
    const int count = int(sprites.size());
    // A flip-book that does not loop rests with `index` equal to `count`; returning here keeps the
    // sprite lookup below in range.
    if (count == 0 || (!loop && index == count)) return;
    // With 6 frames per sprite, five calls return here and the sixth shows the sprite, so the
    // first one also appears on the sixth frame.
    if (++frame < spritePerFrame) return;
    if (image) image->sprite = sprites[std::size_t(index)];
    frame = 0;
    ++index;
    if (index == count) {
        if (loop) index = 0;
        if (destroyOnEnd) Object().Destroy();
    }
}

}  // namespace Pelmora
