/*
 * Connects the layout arithmetic to the object tree. A rebuild walks the tree twice: fitters set
 * their sizes from the leaves up, then groups place children from the top down. SizesOf is how
 * both learn what an object wants, and it may recurse through nested groups, whose own sizes come
 * from their children. PlaceChild writes the outcome back to the child's rectangle.
 */
#include "engine/ui/Layouts.h"

#include "engine/io/DataNode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Pelmora {

Vec2 AlignmentShare(Alignment alignment) {
    // Three to a row: upper, middle, lower.
    const int index = static_cast<int>(alignment);
    // The enum order matters here: LowerCenter is 7, so column 1 and row 2 give (0.5, 1).
    const int column = index % 3;
    const int row = index / 3;
    return {float(column) * 0.5f, float(row) * 0.5f};
}

void Read(const DataNode& node, Padding& out) {
    if (node.IsNumber()) {
        const float all = node.As<float>();
        out = {all, all, all, all};
        return;
    }
    const Vec4 sides = node.As<Vec4>();
    out = {sides.x, sides.y, sides.z, sides.w};
}

namespace Layouts {

LayoutSizes SizesOf(const SceneObject& object, LayoutAxis axis, bool ownSize) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    LayoutSizes sizes;
    bool asked = false;
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->IsRunning()) continue;
        const LayoutSizes own = horizontal ? source->WidthSizes() : source->HeightSizes();
        // Several sources on one object combine by the largest value for each number, not by their
        // sum.
        sizes = {std::max(sizes.min, own.min), std::max(sizes.preferred, own.preferred),
                 std::max(sizes.flexible, own.flexible)};
        asked = true;
    }
    // This fallback applies only when no running source answered; a source that asks for 0 counts
    // as an answer.
    if (ownSize && !asked) {
        if (const RectTransform* rect = object.FindRect()) {
            const Vec2 size = rect->Size();
            sizes.min = sizes.preferred = horizontal ? size.x : size.y;
        }
    }
    if (const auto* element = object.Find<LayoutElement>(); element && element->IsRunning()) {
        const float min = horizontal ? element->minWidth : element->minHeight;
        const float preferred = horizontal ? element->preferredWidth : element->preferredHeight;
        const float flexible = horizontal ? element->flexibleWidth : element->flexibleHeight;
        // An override replaces the value even if it is smaller, and 0 is a real override because
        // only negative values are passed over. It also works on top of the object's own size.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    return sizes;
}

std::vector<RectTransform*> LaidOutChildren(const SceneObject& object) {
    std::vector<RectTransform*> children;
    for (const auto& child : object.Children()) {
        RectTransform* rect = child->FindRect();
        if (!rect || !child->IsActiveInHierarchy() || child->IsBeingDestroyed()) continue;
        const auto* element = child->Find<LayoutElement>();
        // A switched-off LayoutElement no longer ignores the layout, so its object takes its place
        // among the others again.
        if (element && element->IsRunning() && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

void PlaceChild(RectTransform& child, LayoutAxis axis, float start, float length, bool resize) {
    const Vec2 topLeft{0, 1};
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // The size is read before the anchors change. With both anchors on one point the size
        // delta is the size itself, so writing it back keeps the child from jumping in size.
        const Vec2 size = child.Size();
        child.SetAnchors(topLeft, topLeft);
        child.SetSizeDelta(size);
    }
    const int index = axis == LayoutAxis::Horizontal ? 0 : 1;
    Vec2 size = child.SizeDelta();
    if (resize && size[index] != length) {
        size[index] = length;
        child.SetSizeDelta(size);
    }
    Vec2 position = child.AnchoredPosition();
    // Anchored positions refer to the pivot and grow upwards, while `start` is an edge offset that
    // grows downwards on the vertical axis. A child of 100 by 40 with a centred pivot and start 10
    // gets x = 10 + 50 = 60 and y = -(10 + 20) = -30.
    position[index] =
        axis == LayoutAxis::Horizontal ? start + child.Pivot().x * size.x : -(start + (1 - child.Pivot().y) * size.y);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

namespace {

// Fitters first, from the leaves upwards, so that groups then place children at their fitted sizes.
void FitBelow(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& child : object.Children()) FitBelow(*child);
    if (auto* fitter = object.Find<ContentSizeFitter>(); fitter && fitter->IsRunning()) fitter->Fit();
}

void PlaceBelow(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()); controller && component->IsRunning()) {
            controller->PlaceChildren();
        }
    }
    // Children come after their parent's controllers because those may resize them, and a nested
    // group must divide its final size, not the earlier one.
    for (const auto& child : object.Children()) PlaceBelow(*child);
}

}  // namespace

void Rebuild(RectTransform& rect) {
    FitBelow(rect.Object());
    PlaceBelow(rect.Object());
}

void RefreshAll(const std::vector<Canvas*>& canvases) {
    for (Canvas* canvas : canvases) {
        // Only root canvases start a walk; whatever hangs below them is reached by the recursion.
        if (canvas->IsRoot() && canvas->Object().FindRect()) Rebuild(canvas->GetRect());
    }
}

}  // namespace Layouts

}  // namespace Pelmora
