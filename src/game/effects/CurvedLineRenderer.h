#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class LineRenderer;

// A road marking drawn as a smooth line through the objects below it, in their order. A level that gives its line
// renderer no points of its own has them made from those objects when it loads. The line shows only where the game
// keeps road lines on, or where `forceShow` is set.
class CurvedLineRenderer : public Component {
public:
    float lineSegmentSize = 0.15f;  // m between the points of the smoothed line
    float lineWidth = 0.1f;         // m
    bool useCustomEndWidth = false;
    float endWidth = 0.1f;
    bool forceShow = false;
    Ref<LineRenderer> lineRenderer;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Pelmora
