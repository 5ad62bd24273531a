/*
 * Turns marked-up text into glyph quads, icons and character boxes inside a rectangle. LayOutText
 * shapes the text once, then breaks it into lines at one size, or at several while it searches for
 * the largest that fits. The resulting Arrangement goes to a GlyphPlacer, which moves one Pen down
 * the lines and along each from left to right. Characters left without a glyph are filled in
 * afterwards from their neighbours. ApplyCharacterLooks works on a copy of the quads, so that a
 * finished layout can be animated.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/text/FontSet.h"
#include "engine/text/TextLines.h"

namespace Pelmora {
namespace {

// Shrinking to fit stops once the largest size that fits is known this closely, in layout units.
constexpr float autoSizePrecision = 0.25f;

// Where the next glyph goes, and the line it stands on.
struct Pen {
    float x = 0;
    float baseline = 0;
    const Line* line = nullptr;
    int lineIndex = 0;
};

// Puts the glyphs of broken lines in their places in the box, in the order they are seen.
class GlyphPlacer {
public:
    GlyphPlacer(const ShapedText& shaped, const LineBreaker& lines, const TextSettings& settings, Rect box, float size,
                FontSet& fonts)
        : shaped(shaped), lines(lines), settings(settings), box(box), size(size), fonts(fonts) {}

    void Place(const Arrangement& arrangement, TextLayout& layout) {
        float top = box.max.y;
        if (settings.vertical == VerticalAlignment::Middle) top = box.Center().y + arrangement.height / 2;
        if (settings.vertical == VerticalAlignment::Bottom) top = box.min.y + arrangement.height;
        // The sides start swapped, left at the box's right and right at its left, so that the
        // first line replaces both and the bounds follow the lines rather than the box.
        layout.bounds = {{box.max.x, top - arrangement.height}, {box.min.x, top}};
        layout.characters.assign(std::size_t(shaped.characterCount), {});
        placed.assign(std::size_t(shaped.characterCount), false);

        Pen pen;
        pen.baseline = top;
        for (std::size_t i = 0; i < arrangement.lines.size(); ++i) {
            const Line& line = arrangement.lines[i];
            pen.line = &line;
            pen.lineIndex = int(i);
            // The pen drops by gap and ascent before a line and by the descent after it, the same
            // sum that Arrange takes for the height. Two lines of ascent 30 and descent 10 with a
            // gap of 4 have baselines 30 and 74 below the top and end at 84.
            pen.baseline -= line.ascent + (i > 0 ? lines.LineGap() : 0);
            pen.x = box.min.x;
            if (settings.horizontal == HorizontalAlignment::Center) pen.x = box.Center().x - line.width / 2;
            if (settings.horizontal == HorizontalAlignment::Right) pen.x = box.max.x - line.width;
            layout.bounds.min.x = std::min(layout.bounds.min.x, pen.x);
            layout.bounds.max.x = std::max(layout.bounds.max.x, pen.x + line.width);
            PlaceLine(line, pen, layout);
            pen.baseline -= line.descent;
        }
        PlaceUndrawnCharacters(layout);
        layout.lineCount = int(arrangement.lines.size());
        layout.fits = arrangement.fits;
    }

private:
    // Left to right, one run of a direction after another, as the bidirectional algorithm orders them.
    void PlaceLine(const Line& line, Pen& pen, TextLayout& layout) {
        if (line.end == line.start) return;
        const ShapedParagraph& paragraph = *line.paragraph;
        UErrorCode status = U_ZERO_ERROR;
        // ICU takes units of the paragraph here, and the visual runs it returns count from the
        // line's start, hence the two shifts. The line's object leans on the paragraph's, which
        // has to stay alive meanwhile.
        ubidi_setLine(paragraph.bidi.get(), line.start - paragraph.start, line.end - paragraph.start, lineBidi.get(),
                      &status);
        const int visualRuns = U_SUCCESS(status) ? ubidi_countRuns(lineBidi.get(), &status) : 0;
        for (int run = 0; run < visualRuns; ++run) {
            int start = 0;
            int length = 0;
            const bool rightToLeft = ubidi_getVisualRun(lineBidi.get(), run, &start, &length) == UBIDI_RTL;
            start += line.start;
            PlaceRun(paragraph, start, start + length, rightToLeft, pen, layout);
        }
    }

    void PlaceRun(const ShapedParagraph& paragraph, int start, int end, bool rightToLeft, Pen& pen,
                  TextLayout& layout) {
        std::vector<const ShapedRun*> runs;
        for (const auto& run : paragraph.runs) {
            if (run.end > start && run.start < end) runs.push_back(&run);
        }
        // Shaped runs are kept in logical order, and a right-to-left stretch shows the last of
        // them first; the glyphs within a run already stand in screen order.
        if (rightToLeft) std::reverse(runs.begin(), runs.end());
        for (const ShapedRun* run : runs) {
            for (const ShapedGlyph& glyph : run->glyphs) {
                // A shaped run may continue on the next line, so glyphs of units outside this
                // stretch are passed over.
                if (glyph.cluster < start || glyph.cluster >= end) continue;
                const float advance = glyph.advance * lines.UnitSize(glyph.cluster);
                PlaceCharacter(glyph.cluster, pen, advance, run->rightToLeft, layout);
                PlaceGlyph(glyph, pen.x, pen.baseline, layout);
                pen.x += advance;
            }
        }
    }

    // A character's box spans the advances of every glyph that draws it.
    void PlaceCharacter(int unit, const Pen& pen, float advance, bool rightToLeft, TextLayout& layout) {
        const auto character = std::size_t(shaped.characterOfUnit[std::size_t(unit)]);
        CharacterPlace& place = layout.characters[character];
        const Rect span{{pen.x, pen.baseline - pen.line->descent}, {pen.x + advance, pen.baseline + pen.line->ascent}};
        if (placed[character]) {
            place.box.min = glm::min(place.box.min, span.min);
            place.box.max = glm::max(place.box.max, span.max);
            return;
        }
        place = {span, pen.lineIndex, rightToLeft};
        placed[character] = true;
    }

    // Blanks that end a line, line feeds and the later characters of a ligature draw nothing: each stands, without
    // width, where the character before it ends.
    void PlaceUndrawnCharacters(TextLayout& layout) const {
        // Goes in ascending order because each place is copied from the one before, which may
        // itself be a copy: of two blanks that end a line, the second takes the place that the
        // first has just been given.
        for (std::size_t character = 0; character < layout.characters.size(); ++character) {
            if (placed[character] || character == 0) continue;
            CharacterPlace& place = layout.characters[character];
            place = layout.characters[character - 1];
            const float end = place.rightToLeft ? place.box.min.x : place.box.max.x;
            place.box.min.x = end;
            place.box.max.x = end;
        }
    }

    void PlaceGlyph(const ShapedGlyph& glyph, float pen, float baseline, TextLayout& layout) {
        const RichStyle& style = lines.StyleOf(glyph.cluster);
        const float glyphSize = style.Size(size);
        // The lift follows the text's size, not the style's own: with a text size of 40, a
        // sizeScale of 0.5 and a voffsetEm of 0.3, the glyph is set at size 20 and raised by 12.
        const float lifted = baseline + style.VerticalOffset(size);
        const int character = shaped.characterOfUnit[std::size_t(glyph.cluster)];
        if (glyph.font == ShapedGlyph::spriteFont) {
            SpritePlacement placement;
            placement.sprite = shaped.rich.sprites[glyph.glyph];
            const float left = pen + InlineIcon::margin * glyphSize;
            const float bottom = lifted + InlineIcon::bottom * glyphSize;
            // Takes off the margins that shaping added to the advance. A square icon advances 1.1
            // em, so at size 40 the pen moves 44 while the icon is 40 wide and starts 2 after the
            // pen.
            const float width = (glyph.advance - 2 * InlineIcon::margin) * glyphSize;
            placement.rect = {{left, bottom}, {left + width, bottom + InlineIcon::height * glyphSize}};
            placement.color = Colors::white.WithAlpha(settings.color.a);
            placement.character = character;
            layout.sprites.push_back(std::move(placement));
            return;
        }
        const AtlasGlyph& field = fonts.Atlas().Glyph(fonts.Face(glyph.font), glyph.font, glyph.glyph);
        // A negative page gives no quad, but the character's box is already recorded and the pen
        // still moves on.
        if (field.page < 0) return;
        GlyphQuad quad;
        quad.page = field.page;
        const Vec2 upperLeft = Vec2(pen, lifted) + (glyph.offset + field.bearing) * glyphSize;
        quad.min = {upperLeft.x, upperLeft.y - field.size.y * glyphSize};
        quad.max = {upperLeft.x + field.size.x * glyphSize, upperLeft.y};
        quad.uvMin = field.uvMin;
        quad.uvMax = field.uvMax;
        quad.color = settings.color;
        // A style's colour replaces the text's, but the alphas multiply, so that fading the text
        // fades its coloured stretches too.
        if (style.color) quad.color = style.color->WithAlpha(style.color->a * settings.color.a);
        quad.character = character;
        quad.fieldScale = glyphSize;
        layout.glyphs.push_back(quad);
    }

    const ShapedText& shaped;
    const LineBreaker& lines;
    const TextSettings& settings;
    Rect box;
    float size;
    FontSet& fonts;
    std::unique_ptr<UBiDi, BidiDeleter> lineBidi{ubidi_open()};
    std::vector<bool> placed;  // whether each character has a glyph yet
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSettings& settings, Rect box, FontSet& fonts) {
    RichText rich = settings.richText ? RichText::Parse(text) : RichText::Plain(text);
    const ShapedText shaped = ShapedText::Shape(std::move(rich), fonts, settings.spriteAspect);
    const FontFace& primary = fonts.Face(0);
    // Shaping does not depend on the size, so each size tried costs only a new breaking of lines.
    const auto fits = [&](float size) { return LineBreaker(shaped, settings, primary, box, size).Arrange().fits; };

    float size = settings.fontSize;
    if (settings.autoSize) {
        float low = std::min(settings.minSize, settings.maxSize);
        float high = settings.maxSize;
        if (fits(high)) {
            size = high;
        } else {
            // Here high is known not to fit, and low is the largest size found to fit or else the
            // lower bound, which is not tried itself. Between 18 and 72 the span of 54 is halved
            // eight times, down to about 0.21.
            while (high - low > autoSizePrecision) {
                const float middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
            // The lower bound is used even when the text does not fit there; layout.fits then
            // tells.
            size = low;
        }
    }

    TextLayout layout;
    layout.fontSize = size;
    layout.characterCount = shaped.characterCount;
    const LineBreaker lines(shaped, settings, primary, box, size);
    GlyphPlacer(shaped, lines, settings, box, size, fonts).Place(lines.Arrange(), layout);
    return layout;
}
std::vector<GlyphQuad> ApplyCharacterLooks(const TextLayout& layout, std::span<const CharacterLook> looks) {
    std::vector<GlyphQuad> glyphs = layout.glyphs;
    for (GlyphQuad& glyph : glyphs) {
        if (glyph.character >= int(looks.size())) continue;
        const CharacterLook& look = looks[std::size_t(glyph.character)];
        const Vec2 centre = (glyph.min + glyph.max) * 0.5f;
        glyph.min = centre + (glyph.min - centre) * look.scale;
        glyph.max = centre + (glyph.max - centre) * look.scale;
        // Has to follow the quad's size, or the glyph's edge would come out too soft or too hard:
        // 40 at a scale of 1.5 becomes 60.
        glyph.fieldScale *= look.scale;
        // A replacing colour brings its own alpha, and look.alpha multiplies whichever alpha is in
        // force.
        glyph.color = look.color.value_or(glyph.color);
        glyph.color.a *= look.alpha;
    }
    return glyphs;
}

}  // namespace Pelmora
