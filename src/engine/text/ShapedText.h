#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/ubidi.h>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace Pelmora {

class FontSet;

// Text shaped once for any size: glyph advances are in em of their own run's size, so that shrinking to fit only
// breaks and places lines again. Known only inside the text module.
struct ShapedGlyph {
    static constexpr int spriteFont = -1;

    int font = 0;             // in the font set, or `spriteFont` for an inline icon
    std::uint32_t glyph = 0;  // in the font, or the icon's place among the text's sprites
    int cluster = 0;          // the first UTF-16 unit of the text that it draws
    float advance = 0;        // in em
    Vec2 offset{0};           // from the pen, in em, y up
};

struct ShapedRun {
    int start = 0;  // UTF-16 units of the text
    int end = 0;
    bool rightToLeft = false;
    std::vector<ShapedGlyph> glyphs;  // in the shaper's order: left to right on screen
};

struct BidiDeleter {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

struct ShapedParagraph {
    int start = 0;  // UTF-16 units of the text, without the line feed that ends it
    int end = 0;
    std::unique_ptr<UBiDi, BidiDeleter> bidi;  // over the paragraph's own units
    std::vector<ShapedRun> runs;               // in logical order
    std::vector<int> breaks;                   // where a line may end, in units of the text, ascending
};

struct ShapedText {
    RichText rich;
    std::vector<ShapedParagraph> paragraphs;
    std::vector<float> advanceOfUnit;  // in em, on the first unit of each glyph's cluster
    std::vector<bool> startsCluster;   // whether a line may be cut before the unit, inside a word that does not fit
    std::vector<int> characterOfUnit;  // code points before the unit
    int characterCount = 0;

    static ShapedText Shape(RichText text, const FontSet& fonts,
                            const std::function<float(const InlineSprite&)>& spriteAspect);
};

// Icons stand a little below the baseline, as tall as an em, with a little room on either side.
namespace InlineIcon {
inline constexpr float bottom = -0.14f;  // em above the baseline
inline constexpr float height = 1;       // em
inline constexpr float margin = 0.05f;   // em on each side
}  // namespace InlineIcon

}  // namespace Pelmora
