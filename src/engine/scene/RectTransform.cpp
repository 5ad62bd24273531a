/*
 * Works out where an interface rectangle lies and how large it is. The setters store anchors,
 * pivot, position and size delta and call MarkChanged; sizes and corners are computed when asked
 * for, climbing from parent to parent, so a parent's new size needs no update here.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace Pelmora {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkChanged();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    MarkChanged();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    MarkChanged();
}

void RectTransform::SetDepth(float z) {
    depth = z;
    MarkChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta = size;
    MarkChanged();
}

Vec2 RectTransform::Size() const {
    return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

// Stores just the difference, so the size still follows the parent later: 250 wide between anchors
// 0.25 and 0.75 of a parent 400 wide is kept as 50.
void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

// Offsets of 10 and -30 give a sizeDelta of -40 and, with the pivot at 0.5, a position of -10;
// OffsetMin then returns 10 again.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    MarkChanged();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -pivot * size;
    return {min, min + size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect local = LocalRect();
    return {ToWorld({local.min, 0}), ToWorld({local.min.x, local.max.y, 0}), ToWorld({local.max, 0}),
            ToWorld({local.max.x, local.min.y, 0})};
}

Vec3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition, depth};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2(position) - AnchorPoint();
    depth = position.z;
    MarkChanged();
}

Rect RectTransform::ParentRect() const {
    // The root of an interface hangs from a point; its size is its sizeDelta alone.
    const SceneObject* parent = Object().Parent();
    const RectTransform* parentRect = parent ? parent->FindRect() : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

// The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a parent from
// -200 to 200, it is 0.
Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace Pelmora
