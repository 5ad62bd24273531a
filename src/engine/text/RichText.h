#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Pelmora {

// How a stretch of rich text differs from the text's own settings. Sizes and offsets given in em are fractions of the
// text's own size, so that they follow it when the text shrinks to fit.
struct RichStyle {
    std::optional<Color> color;      // none: the text's own colour
    float sizeScale = 1;             // of the text's size, unless `sizeUnits` is set
    std::optional<float> sizeUnits;  // an absolute size, in layout units
    float voffsetEm = 0;             // upwards
    float voffsetUnits = 0;          // upwards, in layout units

    float Size(float textSize) const { return sizeUnits ? *sizeUnits : textSize * sizeScale; }
    float VerticalOffset(float textSize) const { return voffsetUnits + voffsetEm * textSize; }
    bool operator==(const RichStyle&) const = default;
};

// An icon that stands in the text: `<sprite="atlas" index=N>`, `<sprite=N>` or `<sprite name="...">`. The layout leaves
// room for it and reports where it stands; the interface draws it.
struct InlineSprite {
    std::string atlas;  // empty: the interface's default icon atlas
    std::string name;   // empty when the icon is chosen by index
    int index = -1;
    bool operator==(const InlineSprite&) const = default;
};

// Marked-up text taken apart. Tags that are not understood stay in the text as the player typed them; a closing tag
// with nothing to close is dropped.
struct RichText {
    static constexpr char16_t spriteMark = u'\uFFFC';  // stands in `text` for each sprite, in order

    std::u16string text;
    std::vector<std::uint16_t> styleOfUnit;  // an index into `styles` for each UTF-16 unit of `text`
    std::vector<RichStyle> styles;           // styles[0] is the plain style
    std::vector<InlineSprite> sprites;

    static RichText Parse(std::string_view markup);

    // Text taken as it stands, tags and all, in the plain style.
    static RichText Plain(std::string_view text);
};

// The text as the player reads it: without markup, and without the icons.
std::string PlainText(std::string_view markup);

}  // namespace Pelmora
