/*
 * Breaks shaped text into lines at one text size and measures the result. The constructor turns em
 * advances into running sums in layout units, so that the width of a stretch is a single
 * subtraction. Arrange lets Break fill lines greedily, paragraph by paragraph, with CutInside for
 * words too wide for the box, then adds up the heights and compares the whole with the box. The
 * lines point into the shaped text, which has to outlive them.
 */
#include "engine/text/TextLines.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/text/FontFace.h"

namespace Pelmora {
namespace {

// Measurements within this much of the box still fit, in layout units.
constexpr float fitTolerance = 0.01f;

}  // namespace

LineBreaker::LineBreaker(const ShapedText& shaped, const TextSettings& settings, const FontFace& primary, Rect box,
                         float size)
    : shaped(shaped), settings(settings), primary(primary), box(box), size(size) {
    const auto& text = shaped.rich.text;
    widthBefore.resize(text.size() + 1, 0);
    for (std::size_t unit = 0; unit < text.size(); ++unit) {
        widthBefore[unit + 1] = widthBefore[unit] + shaped.advanceOfUnit[unit] * UnitSize(int(unit));
    }
    wrapping = settings.wrap && box.Size().x > 0;
}

Arrangement LineBreaker::Arrange() const {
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

float LineBreaker::LineGap() const {
    return (primary.LineGap() + settings.lineSpacing) * size;
}

bool LineBreaker::IsBlank(int unit) const {
    return u_isWhitespace(UChar32(shaped.rich.text[std::size_t(unit)])) != 0;
}

// Blanks at the end do not count, so a word fits even when the space after it would hang over the
// edge.
float LineBreaker::Width(int from, int to) const {
    while (to > from && IsBlank(to - 1)) --to;
    return widthBefore[std::size_t(to)] - widthBefore[std::size_t(from)];
}

void LineBreaker::Break(const ShapedParagraph& paragraph, std::vector<Line>& lines) const {
    const float room = box.Size().x + fitTolerance;
    int lineStart = paragraph.start;
    int lastFit = -1;
    for (std::size_t next = 0; next < paragraph.breaks.size();) {
        const int at = paragraph.breaks[next];
        // A break that does not fit is tried again from the new line's start. With three words of
        // 40 and room for 100, the breaks at 40 and 80 fit and 120 does not, so a line ends at 80
        // and the third word then measures 40.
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
    // The loop closes a line only once a later break fails to fit, so the last line is added here.
    // An empty paragraph gets a line too, which keeps its height in the text.
    if (lineStart < paragraph.end || lineStart == paragraph.start) {
        lines.push_back(MakeLine(paragraph, lineStart, paragraph.end));
    }
}

// Where to cut a word wider than the box: after as many characters as fit, and after one at least.
int LineBreaker::CutInside(int from, int to, float room) const {
    // The first possible cut is taken even when it is too wide, so that each line moves forward; a
    // word of a single cluster stays whole.
    int cut = -1;
    for (int unit = from + 1; unit < to; ++unit) {
        if (!shaped.startsCluster[std::size_t(unit)]) continue;
        if (cut >= 0 && Width(from, unit) > room) break;
        cut = unit;
        if (Width(from, unit) > room) break;
    }
    return cut >= 0 ? cut : to;
}

Line LineBreaker::MakeLine(const ShapedParagraph& paragraph, int start, int end) const {
    Line line;
    line.paragraph = &paragraph;
    line.start = start;
    line.end = end;
    while (line.end > line.start && IsBlank(line.end - 1)) --line.end;
    line.width = Width(line.start, line.end);
    // A line of nothing but blanks is at least as tall as the text's own size. Blanks trimmed off
    // the end still count towards the height.
    float largest = line.start == line.end ? size : 0;
    for (int unit = start; unit < end; ++unit) largest = std::max(largest, UnitSize(unit));
    line.ascent = primary.Ascender() * largest;
    line.descent = primary.Descender() * largest;
    return line;
}

}  // namespace Pelmora
