#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layouts.h"

namespace Pelmora {

// Text, marked up unless `settings.richText` is off, set in the interface's type inside its rectangle: wrapped,
// aligned, shrunk to fit if asked, with an outline and a drop shadow drawn from the glyphs' distance fields, sharp at
// any size. Inline icons come from the interface's icon sets. Per-character looks let tweens animate single letters.
class Text : public Graphic, public LayoutSource {
public:
    TextSettings settings;

    // In em; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Colors::black;

    // Drawn under the text, moved by `shadowOffset` canvas units; a clear colour for none.
    Color shadowColor = Colors::clear;
    Vec2 shadowOffset{0, -6};

    void Bind(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The text as the player reads it, without markup or icons.
    std::string VisibleText() const override;

    // For tweens of single characters, counted in code points of the visible text; empty for none.
    std::vector<CharacterLook> characterLooks;

    // The text as it stands in the rectangle now.
    const TextLayout& Layout() const;

    // The size the text takes without wrapping, in canvas units.
    Vec2 PreferredSize() const;

    // The left edge of the character at `index` of the visible text, or the end of the last line beyond it, in the
    // rectangle's own space: for a caret.
    Vec2 CaretPoint(int index) const;

    void Build(UiGeometry& out) const override;
    Texture* MainTexture() const override { return nullptr; }
    LayoutSizes WidthSizes() const override;
    LayoutSizes HeightSizes() const override;

private:
    // One laid-out text, kept until what it was made from changes.
    struct Cached {
        std::string markup;
        TextSettings settings;
        Rect box;
        TextLayout layout;
        bool valid = false;
    };

    const TextLayout& LayOut(Cached& cache, Rect box, bool wrap) const;

    std::string text;
    mutable Cached shown;
    mutable Cached unwrapped;  // for the preferred width
    mutable Cached wrapped;    // for the preferred height at the present width
};

}  // namespace Pelmora
