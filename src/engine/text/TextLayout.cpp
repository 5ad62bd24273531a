#include "engine/text/TextLayout.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/text/FontFace.h"
#include "engine/text/FontSet.h"
#include "engine/text/ShapedText.h"

namespace Pelmora {
namespace {

// Measurements within this much of the box still fit, in layout units.
constexpr float fitTolerance = 0.01f;

// Shrinking to fit stops once the largest size that fits is known this closely, in layout units.
constexpr float autoSizePrecision = 0.25f;

struct Line {
    const ShapedParagraph* paragraph = nullptr;
    int start = 0;  // UTF-16 units of the text, trailing blanks left out
    int end = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

struct Arrangement {
    std::vector<Line> lines;
    float height = 0;
    float width = 0;
    bool fits = true;
};

// Breaks the shaped text into lines at one size, and places them in the box.
class Arranger {
public:
    Arranger(const ShapedText& shaped, const TextSettings& settings, const FontFace& primary, Rect box, float size)
        : shaped(shaped), settings(settings), primary(primary), box(box), size(size) {
        const auto& text = shaped.rich.text;
        widthBefore.resize(text.size() + 1, 0);
        for (std::size_t unit = 0; unit < text.size(); ++unit) {
            widthBefore[unit + 1] = widthBefore[unit] + shaped.advanceOfUnit[unit] * UnitSize(int(unit));
        }
        wrapping = settings.wrap && box.Size().x > 0;
    }

    Arrangement Arrange() const {
        Arrangement result;
        for (const auto& paragraph : shaped.paragraphs) Break(paragraph, result.lines);
        for (std::size_t i = 0; i < result.lines.size(); ++i) {
            const Line& line = result.lines[i];
            result.height += line.ascent + line.descent;
            if (i > 0) result.height += LineGap();
            result.width = std::max(result.width, line.width);
        }
        const Vec2 room = box.Size();
        result.fits = result.height <= room.y + fitTolerance && result.width <= room.x + fitTolerance;
        return result;
    }

    void Place(const Arrangement& arrangement, FontSet& fonts, TextLayout& layout) const {
        float top = box.max.y;
        if (settings.vertical == VerticalAlignment::Middle) top = box.Center().y + arrangement.height / 2;
        if (settings.vertical == VerticalAlignment::Bottom) top = box.min.y + arrangement.height;
        layout.bounds = {{box.max.x, top - arrangement.height}, {box.min.x, top}};

        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBiDi, BidiDeleter> lineBidi(ubidi_open());
        float baseline = top;
        for (std::size_t i = 0; i < arrangement.lines.size(); ++i) {
            const Line& line = arrangement.lines[i];
            baseline -= line.ascent + (i > 0 ? LineGap() : 0);
            float pen = box.min.x;
            if (settings.horizontal == HorizontalAlignment::Center) pen = box.Center().x - line.width / 2;
            if (settings.horizontal == HorizontalAlignment::Right) pen = box.max.x - line.width;
            layout.bounds.min.x = std::min(layout.bounds.min.x, pen);
            layout.bounds.max.x = std::max(layout.bounds.max.x, pen + line.width);

            const ShapedParagraph& paragraph = *line.paragraph;
            status = U_ZERO_ERROR;
            ubidi_setLine(paragraph.bidi.get(), line.start - paragraph.start, line.end - paragraph.start,
                          lineBidi.get(), &status);
            const int visualRuns =
                U_SUCCESS(status) && line.end > line.start ? ubidi_countRuns(lineBidi.get(), &status) : 0;
            for (int run = 0; run < visualRuns; ++run) {
                int start = 0;
                int length = 0;
                const bool rightToLeft = ubidi_getVisualRun(lineBidi.get(), run, &start, &length) == UBIDI_RTL;
                start += line.start;
                pen = PlaceRun(paragraph, start, start + length, rightToLeft, pen, baseline, fonts, layout);
            }
            baseline -= line.descent;
        }
        layout.lineCount = int(arrangement.lines.size());
        layout.fits = arrangement.fits;
    }

private:
    float UnitSize(int unit) const { return shaped.rich.styles[shaped.rich.styleOfUnit[std::size_t(unit)]].Size(size); }
    const RichStyle& StyleOf(int unit) const { return shaped.rich.styles[shaped.rich.styleOfUnit[std::size_t(unit)]]; }
    float LineGap() const { return (primary.LineGap() + settings.lineSpacing) * size; }

    bool IsBlank(int unit) const { return u_isWhitespace(UChar32(shaped.rich.text[std::size_t(unit)])) != 0; }

    float Width(int from, int to) const {
        while (to > from && IsBlank(to - 1)) --to;
        return widthBefore[std::size_t(to)] - widthBefore[std::size_t(from)];
    }

    void Break(const ShapedParagraph& paragraph, std::vector<Line>& lines) const {
        const float room = box.Size().x + fitTolerance;
        int lineStart = paragraph.start;
        int lastFit = -1;
        for (std::size_t next = 0; next < paragraph.breaks.size();) {
            const int at = paragraph.breaks[next];
            if (at <= lineStart || !wrapping || Width(lineStart, at) <= room) {
                lastFit = std::max(lastFit, at);
                ++next;
            } else if (lastFit > lineStart) {
                lines.push_back(MakeLine(paragraph, lineStart, lastFit));
                lineStart = lastFit;
            } else {
                const int cut = CutInside(lineStart, at, room);
                lines.push_back(MakeLine(paragraph, lineStart, cut));
                lineStart = cut;
                lastFit = cut;
            }
        }
        if (lineStart < paragraph.end || lineStart == paragraph.start) {
            lines.push_back(MakeLine(paragraph, lineStart, paragraph.end));
        }
    }

    // Where to cut a word wider than the box: after as many characters as fit, and after one at least.
    int CutInside(int from, int to, float room) const {
        int cut = -1;
        for (int unit = from + 1; unit < to; ++unit) {
            if (!shaped.startsCluster[std::size_t(unit)]) continue;
            if (cut >= 0 && Width(from, unit) > room) break;
            cut = unit;
            if (Width(from, unit) > room) break;
        }
        return cut >= 0 ? cut : to;
    }

    Line MakeLine(const ShapedParagraph& paragraph, int start, int end) const {
        Line line;
        line.paragraph = &paragraph;
        line.start = start;
        line.end = end;
        while (line.end > line.start && IsBlank(line.end - 1)) --line.end;
        line.width = Width(line.start, line.end);
        float largest = line.start == line.end ? size : 0;
        for (int unit = start; unit < end; ++unit) largest = std::max(largest, UnitSize(unit));
        line.ascent = primary.Ascender() * largest;
        line.descent = primary.Descender() * largest;
        return line;
    }

    float PlaceRun(const ShapedParagraph& paragraph, int start, int end, bool rightToLeft, float pen, float baseline,
                   FontSet& fonts, TextLayout& layout) const {
        std::vector<const ShapedRun*> runs;
        for (const auto& run : paragraph.runs) {
            if (run.end > start && run.start < end) runs.push_back(&run);
        }
        if (rightToLeft) std::reverse(runs.begin(), runs.end());
        for (const ShapedRun* run : runs) {
            for (const ShapedGlyph& glyph : run->glyphs) {
                if (glyph.cluster < start || glyph.cluster >= end) continue;
                PlaceGlyph(glyph, pen, baseline, fonts, layout);
                pen += glyph.advance * UnitSize(glyph.cluster);
            }
        }
        return pen;
    }

    void PlaceGlyph(const ShapedGlyph& glyph, float pen, float baseline, FontSet& fonts, TextLayout& layout) const {
        const RichStyle& style = StyleOf(glyph.cluster);
        const float glyphSize = style.Size(size);
        const float lifted = baseline + style.VerticalOffset(size);
        const int character = shaped.characterOfUnit[std::size_t(glyph.cluster)];
        if (glyph.font == ShapedGlyph::spriteFont) {
            SpritePlacement placement;
            placement.sprite = shaped.rich.sprites[glyph.glyph];
            const float left = pen + InlineIcon::margin * glyphSize;
            const float bottom = lifted + InlineIcon::bottom * glyphSize;
            const float width = (glyph.advance - 2 * InlineIcon::margin) * glyphSize;
            placement.rect = {{left, bottom}, {left + width, bottom + InlineIcon::height * glyphSize}};
            placement.color = Colors::white.WithAlpha(settings.color.a);
            placement.character = character;
            layout.sprites.push_back(std::move(placement));
            return;
        }
        const AtlasGlyph& field = fonts.Atlas().Glyph(fonts.Face(glyph.font), glyph.font, glyph.glyph);
        if (field.page < 0) return;
        GlyphQuad quad;
        quad.page = field.page;
        const Vec2 upperLeft = Vec2(pen, lifted) + (glyph.offset + field.bearing) * glyphSize;
        quad.min = {upperLeft.x, upperLeft.y - field.size.y * glyphSize};
        quad.max = {upperLeft.x + field.size.x * glyphSize, upperLeft.y};
        quad.uvMin = field.uvMin;
        quad.uvMax = field.uvMax;
        quad.color = settings.color;
        if (style.color) quad.color = style.color->WithAlpha(style.color->a * settings.color.a);
        quad.character = character;
        quad.fieldScale = glyphSize;
        layout.glyphs.push_back(quad);
    }

    const ShapedText& shaped;
    const TextSettings& settings;
    const FontFace& primary;
    Rect box;
    float size;
    bool wrapping = true;
    std::vector<float> widthBefore;  // in layout units, from the text's start to each unit
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextSettings& settings, Rect box, FontSet& fonts) {
    const ShapedText shaped = ShapedText::Shape(markup, fonts, settings.spriteAspect);
    const FontFace& primary = fonts.Face(0);
    const auto arrange = [&](float size) { return Arranger(shaped, settings, primary, box, size).Arrange(); };

    float size = settings.fontSize;
    if (settings.autoSize) {
        float low = std::min(settings.minSize, settings.maxSize);
        float high = settings.maxSize;
        if (arrange(high).fits) {
            size = high;
        } else {
            while (high - low > autoSizePrecision) {
                const float middle = (low + high) / 2;
                (arrange(middle).fits ? low : high) = middle;
            }
            size = low;
        }
    }

    TextLayout layout;
    layout.fontSize = size;
    layout.characterCount = shaped.characterCount;
    const Arranger arranger(shaped, settings, primary, box, size);
    arranger.Place(arranger.Arrange(), fonts, layout);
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
        glyph.fieldScale *= look.scale;
        glyph.color = look.color.value_or(glyph.color);
        glyph.color.a *= look.alpha;
    }
    return glyphs;
}

}  // namespace Pelmora
