/*
 * Lays out a text and draws it as one mesh for each glyph atlas page it touches. Layout runs only
 * when a field that shapes the result has changed since the last time; drawing and asking for the
 * text's bounds both go through that check. Laying out comes before the page textures are fetched,
 * so that they include the glyphs it has just needed. Meshes, page numbers and property blocks are
 * parallel lists that grow together and never shrink.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/TextFonts.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphAtlas.h"

namespace Pelmora {
namespace {

SharedMaterial DefaultTextMaterial() {
    static const SharedMaterial material = [] {
        auto made = Material::Create("text");
        made->name = "Default text";
        made->SetInt("_Cull", int(CullFace::Off));
        return made;
    }();
    return material;
}

}  // namespace

void TextMesh::Bind(Fields& fields) {
    Renderer::Bind(fields);
    PELMORA_BIND(fields, text, fontSize, boxSize, color, horizontal, vertical, wrap, outlineWidth, outlineColor);
}

// Every field that Refresh reads must be in the key; one left out could change without the mesh
// following. The order is that of the members of Key.
TextMesh::Key TextMesh::CurrentKey() const {
    return {text, fontSize, boxSize, color, horizontal, vertical, wrap, outlineWidth, outlineColor};
}

Mesh& TextMesh::PageMesh(int page) {
    auto at = std::find(pageNumbers.begin(), pageNumbers.end(), page);
    if (at == pageNumbers.end()) {
        pageNumbers.push_back(page);
        pageMeshes.push_back(std::make_shared<Mesh>());
        pageBlocks.emplace_back();
        // Taken anew because push_back may have moved the list and left the old iterator invalid.
        at = pageNumbers.end() - 1;
    }
    // The mesh lives behind a shared_ptr, so this reference outlasts later growth of the list.
    return *pageMeshes[std::size_t(at - pageNumbers.begin())];
}

void TextMesh::Refresh() {
    const Key key = CurrentKey();
    // hasLayout covers the first call, when a key that happened to equal the empty one would
    // otherwise pass for a finished layout.
    if (hasLayout && key == laidOut) return;
    laidOut = key;
    hasLayout = true;

    TextSettings settings;
    settings.fontSize = fontSize;
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    settings.wrap = wrap;
    settings.color = color;
    // Centred on the object: a box of 10 by 2 runs from (-5, -1) to (5, 1).
    const Rect box{-boxSize * 0.5f, boxSize * 0.5f};
    const TextLayout layout = LayOutText(text, settings, box, TextFonts::Instance().Fonts());
    textBounds = layout.bounds;

    // Emptied, not removed, so that their storage is reused; a page that the new text does not
    // touch keeps an empty mesh.
    for (const auto& mesh : pageMeshes) {
        mesh->positions.clear();
        mesh->uvs.clear();
        mesh->normals.clear();
        mesh->colors.clear();
        mesh->indices.clear();
    }
    // Every glyph's outline, then every glyph's fill, so that where glyphs overlap, as joined letters do, no outline
    // cuts across a neighbour's fill. Both layers go into the page's one mesh; a vertex's normal tells the shader how
    // far out of the glyph its layer reaches, in em.
    const auto addLayer = [&](float widen, const auto& colorOf) {
        for (const GlyphQuad& glyph : layout.glyphs) {
            Mesh& mesh = PageMesh(glyph.page);
            const auto first = std::uint32_t(mesh.positions.size());
            // The corners run lower left, lower right, upper right, upper left, and the
            // coordinates below follow the same order. With v from 0.25 to 0.5 down the page, the
            // lower corners get 0.5 and the upper ones 0.75.
            mesh.positions.insert(mesh.positions.end(), {{glyph.min.x, glyph.min.y, 0},
                                                         {glyph.max.x, glyph.min.y, 0},
                                                         {glyph.max.x, glyph.max.y, 0},
                                                         {glyph.min.x, glyph.max.y, 0}});
            // The atlas counts v down its page, texture coordinates count up.
            mesh.uvs.insert(mesh.uvs.end(), {{glyph.uvMin.x, 1 - glyph.uvMax.y},
                                             {glyph.uvMax.x, 1 - glyph.uvMax.y},
                                             {glyph.uvMax.x, 1 - glyph.uvMin.y},
                                             {glyph.uvMin.x, 1 - glyph.uvMin.y}});
            mesh.normals.insert(mesh.normals.end(), 4, Vec3(widen, 0, 0));
            mesh.colors.insert(mesh.colors.end(), 4, colorOf(glyph));
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    };
    // An outline that could not be seen is left out, which halves the vertices. Its alpha is
    // multiplied by the glyph's: 0.8 on a glyph at 0.5 gives 0.4.
    if (outlineWidth > 0 && outlineColor.a > 0) {
        addLayer(outlineWidth,
                 [&](const GlyphQuad& glyph) { return outlineColor.WithAlpha(outlineColor.a * glyph.color.a); });
    }
    addLayer(0, [](const GlyphQuad& glyph) { return glyph.color; });
    for (const auto& mesh : pageMeshes) ++mesh->version;
}

Rect TextMesh::TextBounds() {
    Refresh();
    return textBounds;
}

// Works from the box because a const method cannot refresh the layout. A 10 by 2 box with a font
// size of 1 gives half sizes of 6 and 2.
Bounds TextMesh::WorldBounds() const {
    // The whole box, which holds the text unless it overflows; the outline and overflow get a margin.
    const Vec3 half(boxSize * 0.5f + fontSize, 0.05f);
    return TransformBounds({-half, half}, GetTransform().WorldMatrix());
}

void TextMesh::Collect(DrawList& list, const Camera& /*camera*/) {
    if (text.empty() || color.a <= 0) return;
    // May lengthen pageBlocks, so it must run before the loop takes the addresses of its elements.
    Refresh();
    if (materials.empty()) materials.push_back(DefaultTextMaterial());
    for (std::size_t index = 0; index < pageMeshes.size(); ++index) {
        MaterialPropertyBlock& block = pageBlocks[index];
        // Copied first, so that the page's texture and the field's reach override values of the
        // same name.
        block = propertyBlock;
        block.SetTexture("_MainTex", TextFonts::Instance().Page(pageNumbers[index]));
        block.SetFloat("_FieldReach", DistanceField::reachInEm);
        list.Add(pageMeshes[index], SharedMaterialOrNull(), &block, GetTransform().WorldMatrix(),
                 GetTransform().Position(), sortingOrder, false);
    }
}

}  // namespace Pelmora
