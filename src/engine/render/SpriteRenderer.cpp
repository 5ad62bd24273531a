/*
 * Turns a sprite into a small mesh in the object's own space and adds it to the draw list.
 * Collecting rebuilds the mesh each time from the current fields, so a changed colour, flip or
 * size needs no notice. The same local rectangle serves the mesh and the world bounds, which keeps
 * the two in step. Plain and sliced sprites share one grid of four by four vertices; they differ
 * only in where its lines fall.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

SharedMaterial DefaultSpriteMaterial() {
    // Made on first use and then shared by the sprites that were given no material, so a change to
    // it shows on all of them.
    static const SharedMaterial material = [] {
        auto made = Material::Create("unlit");
        made->name = "Default sprite";
        made->EnableKeyword("USE_TEXTURE");
        made->SetInt("_Cull", int(CullFace::Off));
        return made;
    }();
    return material;
}

// Splits 0..length into the three spans of a slice: the two borders keep their size unless they do not fit.
std::array<float, 4> SliceStops(float length, float first, float last) {
    // With a length of 1 and borders of 1 and 1, room is 2 and shrink 0.5, which gives 0, 0.5,
    // 0.5, 1: the borders meet and the middle span vanishes.
    const float room = first + last;
    const float shrink = room > length && room > 0 ? length / room : 1.0f;
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

void SpriteRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    PELMORA_BIND(fields, color, flipX, flipY, drawMode, size);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    // 200x100 pixels at 100 per unit make 2x1; a pivot of (0.5, 0.5) then puts the corners at (-1,
    // -0.5) and (1, 0.5).
    const Vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : sprite->Size() / sprite->pixelsPerUnit;
    const Vec2 low = -sprite->pivot * extent;
    return {low, low + extent};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    // A little depth on both sides keeps the box from being flat.
    return TransformBounds({Vec3(rect.min, -0.01f), Vec3(rect.max, 0.01f)}, GetTransform().WorldMatrix());
}

// Needs a sprite, which Collect checks before it calls.
void SpriteRenderer::Rebuild() {
    Mesh& mesh = *drawn;
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.normals.clear();
    mesh.indices.clear();
    const Rect rect = LocalRect();
    const Vec2 pixels = sprite->Size();
    const Vec2 metres = rect.Size();

    // A simple sprite is one cell; a sliced one three by three, with the border in metres at the sprite's own scale.
    std::array<float, 4> xs{0, 0, metres.x, metres.x}, ys{0, 0, metres.y, metres.y};
    std::array<float, 4> us{0, 0, pixels.x, pixels.x}, vs{0, 0, pixels.y, pixels.y};
    if (drawMode == SpriteDrawMode::Sliced && sprite->HasBorder()) {
        const Vec4 border = sprite->border / sprite->pixelsPerUnit;
        xs = SliceStops(metres.x, border.x, border.z);
        ys = SliceStops(metres.y, border.y, border.w);
        // The texture stops stay at the full border even where SliceStops has shrunk the
        // positions, so a squeezed border is scaled down and not cropped.
        us = {0, sprite->border.x, pixels.x - sprite->border.z, pixels.x};
        vs = {0, sprite->border.y, pixels.y - sprite->border.w, pixels.y};
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A flip mirrors the positions inside the rectangle and leaves the texture coordinates
            // alone, so the bounds do not move. One flip alone also reverses the winding, which
            // the default material allows by culling neither side.
            const float x = flipX ? metres.x - xs[column] : xs[column];
            const float y = flipY ? metres.y - ys[row] : ys[row];
            mesh.positions.emplace_back(rect.min.x + x, rect.min.y + y, 0);
            mesh.uvs.push_back(sprite->Uv({us[column], vs[row]}));
            mesh.colors.push_back(color);
            mesh.normals.push_back(-Axis::forward);
        }
    }
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            const std::uint32_t a = row * 4 + column;
            // Drops cells without area. For a simple sprite the outer stops coincide and only the
            // middle cell is left, with a = 5 and the triangles 5, 6, 10 and 5, 10, 9.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    }
    ++mesh.version;
}

void SpriteRenderer::Collect(DrawList& list, const Camera& /*camera*/) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    if (materials.empty()) materials.push_back(DefaultSpriteMaterial());
    Rebuild();
    // Copied first, so that the sprite's own texture wins over a _MainTex set in the property
    // block.
    drawnBlock = propertyBlock;
    drawnBlock.SetTexture("_MainTex", sprite->texture);
    list.Add(drawn, SharedMaterialOrNull(), &drawnBlock, GetTransform().WorldMatrix(), WorldBounds().Center(),
             sortingOrder, false);
}

}  // namespace Pelmora
