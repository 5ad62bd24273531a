#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layouts.h"

namespace Pelmora {

// Something that places its object's children when the layouts refresh.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void PlaceChildren() = 0;
};

// Children in a row, left to right, or in a column, top to bottom.
class LinearLayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Bind(Fields& fields) override;
    LayoutSizes WidthSizes() const override;
    LayoutSizes HeightSizes() const override;
    void PlaceChildren() override;

protected:
    explicit LinearLayoutGroup(LayoutAxis mainAxis) : mainAxis(mainAxis) {}

private:
    AxisLayout AxisOf(LayoutAxis axis) const;
    bool Controls(LayoutAxis axis) const;
    std::vector<LayoutSizes> ChildSizes(LayoutAxis axis) const;

    LayoutAxis mainAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(LayoutAxis::Vertical) {}
};

// Children in cells of one size, row by row from the top left; `constraintCount` columns, or as many as fit.
class GridLayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int constraintCount = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    void Bind(Fields& fields) override;
    LayoutSizes WidthSizes() const override;
    LayoutSizes HeightSizes() const override;
    void PlaceChildren() override;

private:
    GridLayout Grid() const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own object to what its layout sources ask for, such as a list's content to its rows.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Bind(Fields& fields) override;
    void Fit();
};

}  // namespace Pelmora
