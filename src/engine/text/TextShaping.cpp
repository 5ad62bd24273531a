/*
 * Turns parsed text into glyphs with advances in em, using ICU for direction, scripts and line
 * breaks and HarfBuzz for the glyphs. ShapedText::Shape first numbers characters and icons and
 * sizes the per-unit arrays, because ParagraphShaper adds advances to them as it goes. Each
 * paragraph gets its bidirectional levels, then a font, script and level for each unit, and equal
 * neighbours form runs that are shaped together. Last, units without an advance of their own are
 * barred from starting a line inside a word.
 */
#include <utility>

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include "engine/text/FontFace.h"
#include "engine/text/FontSet.h"
#include "engine/text/ShapedText.h"

namespace Pelmora {
namespace {

// What each unit of a paragraph is drawn with. Runs of units that agree are shaped together.
struct UnitTraits {
    int font = 0;
    UScriptCode script = USCRIPT_COMMON;
    // Odd levels read from right to left.
    UBiDiLevel level = 0;

    bool operator==(const UnitTraits&) const = default;
};

bool FollowsItsBase(char32_t codepoint) {
    const auto category = u_charType(UChar32(codepoint));
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_COMBINING_SPACING_MARK ||
           codepoint == 0x200C || codepoint == 0x200D || (codepoint >= 0xFE00 && codepoint <= 0xFE0F);
}

bool IsRealScript(UScriptCode script) {
    return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_INVALID_CODE;
}

// A mark stays with the font of its base, and a space or a digit with the font around it, so that runs are not cut
// needlessly; anything else takes the first font that has it.
int ChooseFont(const FontSet& fonts, char32_t codepoint, int previous) {
    UErrorCode status = U_ZERO_ERROR;
    const bool neutral = FollowsItsBase(codepoint) || !IsRealScript(uscript_getScript(UChar32(codepoint), &status));
    // The previous font is kept only if it has the character; -1 means that there is none yet.
    if (previous >= 0 && neutral && fonts.Has(previous, codepoint)) return previous;
    return fonts.FontFor(codepoint);
}

class ParagraphShaper {
public:
    ParagraphShaper(const FontSet& fonts, ShapedText& shaped,
                    const std::function<float(const InlineSprite&)>& spriteAspect)
        : fonts(fonts), shaped(shaped), spriteAspect(spriteAspect) {}

    ShapedParagraph Shape(int start, int end, const std::vector<int>& spriteOfUnit) {
        ShapedParagraph paragraph;
        paragraph.start = start;
        paragraph.end = end;
        const auto* text = reinterpret_cast<const UChar*>(shaped.rich.text.data()) + start;
        const int length = end - start;

        UErrorCode status = U_ZERO_ERROR;
        paragraph.bidi.reset(ubidi_openSized(length, 0, &status));
        // The first strong character sets the direction, left to right if there is none. ICU keeps
        // a pointer to the text, not a copy, so the units must stay in place while the object is
        // in use.
        ubidi_setPara(paragraph.bidi.get(), text, length, UBIDI_DEFAULT_LTR, nullptr, &status);
        // A paragraph returned without runs or breaks still becomes one line in LineBreaker.
        if (U_FAILURE(status) || length == 0) return paragraph;
        const UBiDiLevel* levels = ubidi_getLevels(paragraph.bidi.get(), &status);
        if (U_FAILURE(status)) return paragraph;

        const auto traits = Traits(text, length, levels, start, spriteOfUnit);
        for (int runStart = 0; runStart < length;) {
            int runEnd = runStart + 1;
            while (runEnd < length && traits[std::size_t(runEnd)] == traits[std::size_t(runStart)]) ++runEnd;
            paragraph.runs.push_back(
                Run(text, length, runStart, runEnd, traits[std::size_t(runStart)], start, spriteOfUnit));
            runStart = runEnd;
        }
        paragraph.breaks = Breaks(text, length, start);
        return paragraph;
    }

private:
    std::vector<UnitTraits> Traits(const UChar* text, int length, const UBiDiLevel* levels, int start,
                                   const std::vector<int>& spriteOfUnit) const {
        std::vector<UnitTraits> traits(static_cast<std::size_t>(length));
        int font = -1;
        UScriptCode script = USCRIPT_COMMON;
        for (int at = 0; at < length;) {
            const int first = at;
            UChar32 codepoint = 0;
            U16_NEXT(text, at, length, codepoint);
            UErrorCode status = U_ZERO_ERROR;
            const auto own = uscript_getScript(codepoint, &status);
            if (IsRealScript(own)) script = own;
            const bool sprite = spriteOfUnit[std::size_t(start + first)] >= 0;
            const int chosen = sprite ? ShapedGlyph::spriteFont : ChooseFont(fonts, char32_t(codepoint), font);
            // An icon leaves the font alone, so that a blank or digit after it can still keep the
            // font of the text before it.
            if (!sprite) font = chosen;
            // Both halves of a surrogate pair get the same traits, so that a run does not split
            // one.
            for (int unit = first; unit < at; ++unit) traits[std::size_t(unit)] = {chosen, script, levels[unit]};
        }
        // Blanks and digits before the first letter of a script belong to the script that follows them.
        UScriptCode following = USCRIPT_COMMON;
        // The first pass has carried each script forwards, so only units before the first letter
        // are left to fill: in digits followed by Hebrew, the digits become Hebrew as well. In a
        // paragraph without letters they stay common.
        for (int unit = length - 1; unit >= 0; --unit) {
            auto& trait = traits[std::size_t(unit)];
            if (IsRealScript(trait.script)) {
                following = trait.script;
            } else {
                trait.script = following;
            }
        }
        return traits;
    }

    ShapedRun Run(const UChar* text, int length, int runStart, int runEnd, const UnitTraits& traits, int start,
                  const std::vector<int>& spriteOfUnit) {
        ShapedRun run;
        run.start = start + runStart;
        run.end = start + runEnd;
        run.rightToLeft = (traits.level & 1) != 0;
        if (traits.font == ShapedGlyph::spriteFont) {
            for (int unit = runStart; unit < runEnd; ++unit) run.glyphs.push_back(Sprite(start + unit, spriteOfUnit));
            // Icons are gathered in logical order, but a run's glyphs must stand in screen order,
            // as HarfBuzz returns them.
            if (run.rightToLeft) std::reverse(run.glyphs.begin(), run.glyphs.end());
            return run;
        }
        const FontFace& face = fonts.Face(traits.font);
        hb_buffer_t* buffer = hb_buffer_create();
        // The whole paragraph is handed over with the run marked in it, so that letters at the
        // run's edges can take their shape from their neighbours. Clusters therefore count from
        // the paragraph's start.
        hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text), length, unsigned(runStart),
                            runEnd - runStart);
        hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(traits.script), -1));
        // Fills in only what is still unset, such as the language, so it has to come after
        // direction and script.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face.Shaper(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        const float perUnit = 1 / face.UnitsPerEm();
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph glyph;
            glyph.font = traits.font;
            glyph.glyph = infos[i].codepoint;
            glyph.cluster = start + int(infos[i].cluster);
            glyph.advance = float(positions[i].x_advance) * perUnit;
            glyph.offset = Vec2(float(positions[i].x_offset), float(positions[i].y_offset)) * perUnit;
            // Added up because several glyphs can share a cluster. A ligature of two letters puts
            // its whole advance on the first unit and leaves the second at zero, which
            // ShapedText::Shape looks for at the end.
            shaped.advanceOfUnit[std::size_t(glyph.cluster)] += glyph.advance;
            run.glyphs.push_back(glyph);
        }
        hb_buffer_destroy(buffer);
        return run;
    }

    ShapedGlyph Sprite(int unit, const std::vector<int>& spriteOfUnit) {
        const int index = spriteOfUnit[std::size_t(unit)];
        const float aspect = spriteAspect ? spriteAspect(shaped.rich.sprites[std::size_t(index)]) : 1.0f;
        ShapedGlyph glyph;
        glyph.font = ShapedGlyph::spriteFont;
        glyph.glyph = std::uint32_t(index);
        glyph.cluster = unit;
        // An aspect of 1.5 gives 1.5 + 2 * 0.05 = 1.6 em; GlyphPlacer takes the margins off again
        // to find the icon's width.
        glyph.advance = aspect * InlineIcon::height + 2 * InlineIcon::margin;
        shaped.advanceOfUnit[std::size_t(unit)] += glyph.advance;
        return glyph;
    }

    std::vector<int> Breaks(const UChar* text, int length, int start) const {
        std::vector<int> breaks;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> lines(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            // With the paragraph's end as its only break, a paragraph too wide for the box is cut
            // between clusters instead.
            breaks.push_back(start + length);
            return breaks;
        }
        const icu::UnicodeString paragraph(false, text, length);
        lines->setText(paragraph);
        for (int at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) {
            // The paragraph's end stays a break whatever stands there, and testing it first keeps
            // GluesToIcon from reading past the paragraph.
            if (at == length || !GluesToIcon(text, at)) breaks.push_back(start + at);
        }
        return breaks;
    }

    // An icon stays with what it touches, so that a price never loses its coin to the next line.
    static bool GluesToIcon(const UChar* text, int at) {
        // The position lies strictly inside the paragraph, so both neighbours exist. Between a 5
        // and an icon that touches it the break is dropped; with a space between them it stays.
        const UChar before = text[at - 1];
        const UChar after = text[at];
        return (before == RichText::spriteMark && u_isWhitespace(after) == 0) ||
               (after == RichText::spriteMark && u_isWhitespace(before) == 0);
    }

    const FontSet& fonts;
    ShapedText& shaped;
    const std::function<float(const InlineSprite&)>& spriteAspect;
};

}  // namespace

ShapedText ShapedText::Shape(RichText rich, const FontSet& fonts,
                             const std::function<float(const InlineSprite&)>& spriteAspect) {
    ShapedText shaped;
    shaped.rich = std::move(rich);
    const auto& text = shaped.rich.text;
    const int length = int(text.size());
    shaped.advanceOfUnit.assign(text.size(), 0);
    shaped.startsCluster.assign(text.size(), true);
    // One entry more than there are units, so that the end of the text has a character number too.
    shaped.characterOfUnit.assign(text.size() + 1, 0);

    std::vector<int> spriteOfUnit(text.size(), -1);
    int sprites = 0;
    int characters = 0;
    for (int unit = 0; unit < length; ++unit) {
        // Marks and sprites pair up in order; a mark beyond the last sprite stays an ordinary
        // character.
        if (text[std::size_t(unit)] == RichText::spriteMark && sprites < int(shaped.rich.sprites.size())) {
            spriteOfUnit[std::size_t(unit)] = sprites++;
        }
        // The second half of a surrogate pair belongs to the character before it: a letter, a pair
        // and a letter are numbered 0, 1, 1, 2, which makes three characters.
        if (U16_IS_TRAIL(text[std::size_t(unit)]) && characters > 0) {
            shaped.characterOfUnit[std::size_t(unit)] = characters - 1;
            shaped.startsCluster[std::size_t(unit)] = false;
        } else {
            shaped.characterOfUnit[std::size_t(unit)] = characters++;
        }
    }
    shaped.characterOfUnit.back() = characters;
    shaped.characterCount = characters;

    ParagraphShaper shaper(fonts, shaped, spriteAspect);
    // Going up to the length itself gives an empty text one paragraph, and a text that ends in a
    // line feed an empty last one: a letter and a line feed yield units 0 to 1, then 2 to 2.
    for (int start = 0; start <= length;) {
        int end = start;
        while (end < length && text[std::size_t(end)] != u'\n') ++end;
        shaped.paragraphs.push_back(shaper.Shape(start, end, spriteOfUnit));
        start = end + 1;
    }
    // Units that share a glyph with the unit before them cannot start a line.
    for (const auto& paragraph : shaped.paragraphs) {
        for (const auto& run : paragraph.runs) {
            for (int unit = run.start + 1; unit < run.end; ++unit) {
                if (shaped.advanceOfUnit[std::size_t(unit)] == 0) shaped.startsCluster[std::size_t(unit)] = false;
            }
        }
    }
    return shaped;
}

}  // namespace Pelmora
