/*
 * Keeps a root canvas matched to the screen and registers canvases with InterfaceSystem while they
 * are enabled. FitToScreen stores the frame it applied, and ScaleFactor climbs through nested
 * canvases to read it from the root. Until the first fit, the scale is the frame's default of 1.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Display.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InterfaceSystem.h"

namespace Pelmora {

void Canvas::Bind(Fields& fields) {
    PELMORA_BIND(fields, sortingOrder, overrideSorting);
    fields.Bind("referenceResolution", scaling.referenceResolution);
    fields.Bind("widestAspect", scaling.widestAspect);
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->FindInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (IsRoot()) return frame.scale;
    return Object().Parent()->FindInParents<Canvas>()->ScaleFactor();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    RectTransform* rect = Object().FindRect();
    if (!rect) return;
    const CanvasFrame fitted = scaling.Fit(Display::Size());
    const Vec3 center(fitted.origin + fitted.size * fitted.scale * 0.5f, 0);
    // Values are set only where they differ, so an unchanged screen leaves the transform alone.
    // The position is compared last, after the changes to anchors, size and pivot, so that any
    // shift they cause is corrected in the same call.
    if (rect->SizeDelta() != fitted.size || rect->AnchorMin() != rect->AnchorMax()) {
        rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect->SetSizeDelta(fitted.size);
    }
    if (rect->Pivot() != Vec2(0.5f)) rect->SetPivot(Vec2(0.5f));
    if (rect->LocalScale() != Vec3(fitted.scale)) rect->SetLocalScale(fitted.scale);
    if (rect->LocalRotation() != Quat(1, 0, 0, 0)) rect->SetLocalRotation(Quat(1, 0, 0, 0));
    if (Distance(rect->Position(), center) > 1e-3f) rect->SetPosition(center);
    frame = fitted;
}

void Canvas::OnEnable() {
    Runtime::Get<InterfaceSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Runtime::Get<InterfaceSystem>().Remove(*this);
}

}  // namespace Pelmora
