#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmora {

// The outline of a rounded box that the interface shader draws with smooth, sharp edges at any size, in canvas units.
// A radius of 0 and no border leave the quad as it is.
struct UiShape {
    Vec2 center{0};  // in the graphic's own space
    Vec2 halfSize{0};
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Colors::clear;

    bool IsPlain() const { return cornerRadius <= 0 && borderWidth <= 0; }
};

struct UiVertex {
    Vec2 position;  // in the graphic's own space, canvas units
    Vec2 uv;
    Color color;
    Color accent = Colors::clear;  // the outline's colour, for text
    float fieldScale = 0;          // canvas units an em of text, for a glyph drawn from a distance field; else 0
};

class Texture;

// A stretch of the indices that samples one texture.
struct UiRun {
    Texture* texture = nullptr;  // null for plain colour
    bool distanceField = false;  // the texture holds glyphs' distance fields
    std::size_t firstIndex = 0;
};

// The triangles of one graphic, before they are carried to the screen.
struct UiGeometry {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    UiShape shape;

    // Of text: how far the outline reaches out from the glyphs, in em.
    float outlineEm = 0;

    // Indices before the first run sample the graphic's main texture.
    std::vector<UiRun> runs;

    void Clear() { *this = {}; }

    // What follows samples `texture`.
    void UseTexture(Texture* texture, bool distanceField = false);

    // Lower left, upper left, upper right, lower right, with texture coordinates in the same order.
    void AddQuad(const Rect& area, const Rect& uv, Color color);

    // A fan around the first point, which must see all the others.
    void AddFan(const std::vector<UiVertex>& points);
};

// A component that changes the geometry of the graphics on its object, such as a gradient. `rect` is the graphic's.
class GeometryModifier {
public:
    virtual ~GeometryModifier() = default;
    virtual void Modify(UiGeometry& geometry, const Rect& rect) const = 0;
};

// The texture coordinate of `point` in a quad that maps `area` onto `uv`.
inline Vec2 MapUv(Vec2 point, const Rect& area, const Rect& uv) {
    const Vec2 size = area.Size();
    const Vec2 t{size.x != 0 ? (point.x - area.min.x) / size.x : 0, size.y != 0 ? (point.y - area.min.y) / size.y : 0};
    return uv.min + (uv.max - uv.min) * t;
}

}  // namespace Pelmora
