/*
 * Turns a camera's pose and lens settings into matrices and maps points between world and screen.
 * The viewport's pixel size gives the aspect, the aspect shapes the projection, and both screen
 * mappings share these sizes, so that one undoes the other in front of the camera. Only enabled
 * cameras stand in the Graphics list that the main camera is looked up in.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {

Camera* Camera::Main() {
    for (Camera* camera : Graphics::Instance().Cameras()) {
        if (camera->Object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::Bind(Fields& fields) {
    PELMORA_BIND(fields, fieldOfView, nearClip, farClip, orthographic, orthographicSize, clear, background, cullingMask,
                 depth, drawnByOverlay);
}

void Camera::OnEnable() {
    Graphics::Instance().Add(*this);
}

void Camera::OnDisable() {
    Graphics::Instance().Remove(*this);
}

Vec2 Camera::PixelSize() const {
    const Vec2 target = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Display::Size();
    return target * viewport.Size();
}

Vec2 Camera::ViewportOrigin() const {
    const Vec2 target = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Display::Size();
    return target * viewport.min;
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The object's position and rotation alone make the pose; its scale is left out, so a scaled
    // parent does not stretch the view.
    const Mat4 pose = glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The camera looks along its own +z, the device along -z.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Aspect());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * aspect;
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspective(Radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the distance ahead, so a point level with the camera has none and lands
    // mid-viewport. A point behind still gets a place on the screen; only its negative z tells.
    const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    const Vec2 screen = ViewportOrigin() + (ndc * 0.5f + 0.5f) * PixelSize();
    return {screen, -view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = PixelSize();
    const Vec2 ndc = (Vec2(screen) - ViewportOrigin()) / glm::max(size, Vec2(1)) * 2.0f - 1.0f;
    // Half the height seen at that distance: 60 degrees at 10 m gives 10 × tan 30° ≈ 5.77 m.
    const float halfHeight = orthographic ? orthographicSize : screen.z * std::tan(Radians(fieldOfView) / 2);
    const Vec3 local(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, screen.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClip));
    // Perspective rays fan out from the camera's position; the depth of 1 only picks a point along
    // the ray, since the length is normalized away.
    const Vec3 direction = orthographic ? GetTransform().Forward()
                                        : Normalized(ScreenToWorldPoint(Vec3(screen, 1)) - GetTransform().Position());
    return {origin, direction};
}

}  // namespace Pelmora
