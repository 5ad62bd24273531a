#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace Pelmora {

// How a texture lies along a line.
enum class LineTextureMode {
    Stretch,  // once over the whole line
    Tile,     // once every width's worth of length
};

// A ribbon through points that turns to face the camera, such as a road marking or the best-jump line. Without
// materials it is drawn in its colours, unlit.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // else the points move with the object
    bool loop = false;          // joins the last point to the first

    // In metres; a curve, when set, multiplies the width from 0 at the first point to 1 at the last.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    std::optional<Curve> widthCurve;

    Color startColor = Colors::white;
    Color endColor = Colors::white;
    std::optional<ColorGradient> colorGradient;  // replaces the two colours when set

    LineTextureMode textureMode = LineTextureMode::Stretch;

    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    int PositionCount() const { return int(positions.size()); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, const Camera& camera) override;
    void Bind(Fields& fields) override;

private:
    std::vector<Vec3> WorldPoints() const;

    std::shared_ptr<Mesh> drawn = std::make_shared<Mesh>();
};

}  // namespace Pelmora
