/*
 * Counts frames and, at each full count, puts the next sprite on the image, until the list ends
 * and the animation loops, stops or destroys its object.
 */
#include "ui/toolkit/UIImageAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::TamblinUi {

void UIImageAnimation::Bind(Fields& fields) {
    PELMORA_BIND(fields, sprites, spritePerFrame, loop, destroyOnEnd);
}

void UIImageAnimation::OnCreate() {
    image = Object().Find<Image>();
}

void UIImageAnimation::OnFrame() {
    // Without looping, index stays at the list's size after the last sprite, and this check then
    // ends the animation.
    if (sprites.empty() || (!loop && index >= sprites.size())) return;
    // At 6, the first sprite appears on the sixth frame; until then the image keeps the one it
    // had.
    if (++frame < spritePerFrame) return;
    frame = 0;
    if (image) image->sprite = sprites[index];
    if (++index < sprites.size()) return;
    if (loop) index = 0;
    if (destroyOnEnd) Object().Destroy();
}

}  // namespace Pelmora::TamblinUi
