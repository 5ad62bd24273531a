#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace Pelmora {

// The transform of an interface object: a rectangle tied to its parent's by two anchors, with y up. Anchors and the
// pivot are fractions of a rectangle, from (0, 0) at its lower left.
class RectTransform : public Transform {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    // The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
    float Depth() const { return depth; }
    void SetDepth(float z);

    // The size beyond the space between the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The lower-left corner from the lower-left anchor, and the upper-right from the upper-right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // In its own space, where the pivot is the origin.
    Rect LocalRect() const;

    // Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    float depth = 0;
};

}  // namespace Pelmora
