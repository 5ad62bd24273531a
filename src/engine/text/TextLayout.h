#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace Pelmora {

class FontSet;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text is set in its box. Sizes are in layout units: the interface's reference pixels, or metres in the world.
struct TextSettings {
    float fontSize = 36;

    // Shrinks or grows the text to the largest size between the two bounds at which it fits its box.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;

    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;

    // Added to the font's own line height, in em.
    float lineSpacing = 0;

    Color color = Colors::white;

    // Whether tags in the text are markup. Off for what a player typed, which shows exactly as it was typed.
    bool richText = true;

    // The width of an icon for each em of its height; none makes every icon square.
    std::function<float(const InlineSprite&)> spriteAspect;
};

// One glyph to draw: a quad of the atlas page `page`, in the box's space (y up).
struct GlyphQuad {
    int page = 0;
    Vec2 min{0};    // lower left
    Vec2 max{0};    // upper right
    Vec2 uvMin{0};  // at the upper left corner, v down the page
    Vec2 uvMax{0};  // at the lower right corner
    Color color;
    int character = 0;     // its character's place in the plain text, counted in code points
    float fieldScale = 1;  // layout units per em, for turning the distance field into coverage
};

// Where an inline icon stands, in the box's space.
struct SpritePlacement {
    InlineSprite sprite;
    Rect rect;
    Color color;
    int character = 0;
};

// Where a character stands: the advance of the glyphs that draw it, as tall as its line. For a caret, and for
// hit tests.
struct CharacterPlace {
    Rect box;
    int line = 0;
    bool rightToLeft = false;  // whether it reads from right to left, so that it begins at the box's right
};

// A text set in its box, ready to draw; it changes only when the text, its settings or its box do.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpritePlacement> sprites;
    std::vector<CharacterPlace> characters;  // one for each code point of the plain text, icons included
    float fontSize = 0;                      // the size used, after any shrinking to fit
    Rect bounds;                             // of the laid-out lines, from their advances and line heights
    int lineCount = 0;
    int characterCount = 0;  // code points of the plain text, icons included
    bool fits = true;        // whether the lines stay inside the box
};

// Sets text inside `box`, read as markup unless `settings.richText` is off. Paragraphs run right to left where their
// first strong character does, lines break where the language allows, and each character takes the first font of the
// set that has it.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, Rect box, FontSet& fonts);

// A per-character change of look, as text tweeners animate it: colour replaced, alpha multiplied, the glyph scaled
// about its centre.
struct CharacterLook {
    std::optional<Color> color;
    float alpha = 1;
    float scale = 1;
};

// The glyphs with the looks of their characters applied; characters past the end of `looks` are left as they are.
std::vector<GlyphQuad> ApplyCharacterLooks(const TextLayout& layout, std::span<const CharacterLook> looks);

}  // namespace Pelmora
