#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace Pelmora {

// Text standing in the world, such as a rival's name or the best-jump label: set in the interface's type inside a box
// on its object's xy plane, centred on the object, readable from in front (looking along +z). Sizes are in metres.
// Without materials it is drawn with the engine's distance-field text material.
class TextMesh : public Renderer {
public:
    std::string text;
    float fontSize = 1;
    Vec2 boxSize{10, 2};
    Color color = Colors::white;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = false;

    // Drawn under the glyphs, in em; 0 for none. It fades with the text's colour.
    float outlineWidth = 0;
    Color outlineColor = Colors::black;

    // Sets it again now rather than when next drawn, so that Bounds() is up to date.
    void Refresh();

    // The lines as set, in the object's space.
    Rect TextBounds();

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, const Camera& camera) override;
    void Bind(Fields& fields) override;

private:
    // What the last layout was made from.
    struct Key {
        std::string text;
        float fontSize = 0;
        Vec2 boxSize{0};
        Color color;
        HorizontalAlignment horizontal{};
        VerticalAlignment vertical{};
        bool wrap = false;
        float outlineWidth = 0;
        Color outlineColor;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    // The mesh of the atlas page `page`, made when first asked for.
    Mesh& PageMesh(int page);

    Key laidOut;
    bool hasLayout = false;
    Rect textBounds;
    // One mesh and property block for each page of the glyph atlas that the text uses.
    std::vector<std::shared_ptr<Mesh>> pageMeshes;
    std::vector<int> pageNumbers;
    std::vector<MaterialPropertyBlock> pageBlocks;
};

}  // namespace Pelmora
