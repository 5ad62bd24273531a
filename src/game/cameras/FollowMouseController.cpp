/*
 * Turns the pointer's share of the screen into a world position in each frame, and shows one of
 * two objects by whether the button is held.
 */
#include "game/cameras/FollowMouseController.h"

#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Pelmora {
namespace {

void IgnorePointer(const Ref<SceneObject>& object) {
    if (!object) return;
    if (Image* image = object->Find<Image>()) image->raycastTarget = false;
}

}  // namespace

void FollowMouseController::Bind(Fields& fields) {
    PELMORA_BIND(fields, upState, downState);
    PELMORA_BIND_OPTIONAL(fields, minX, maxX, minY, maxY, cursorVisible, offset, isOnCanvas);
}

void FollowMouseController::OnFirstFrame() {
    Display::SetCursorVisible(cursorVisible);
    if (isOnCanvas) {
        IgnorePointer(upState);
        IgnorePointer(downState);
    }
}

void FollowMouseController::OnFrame() {
    const PointerState pointer = Input::Pointer();
    const Vec2 screen = Display::Size();
    Transform& own = GetTransform();
    const Vec3 at = own.Position();
    // With the defaults, a pointer in mid-screen gives -5 + 0.5 * 5 * 2 = 0, and one at the far
    // edge gives 5, before the offset. The marker's own z is kept.
    own.SetPosition({minX + pointer.position.x / screen.x * maxX * 2 + offset.x,
                     minY + pointer.position.y / screen.y * maxY * 2 + offset.y, at.z});
    if (upState) upState->SetActive(!pointer.held);
    if (downState) downState->SetActive(pointer.held);
    // Applied again in each frame, so a change to cursorVisible while running takes effect.
    Display::SetCursorVisible(cursorVisible);
}

}  // namespace Pelmora
