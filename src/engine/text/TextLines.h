#pragma once

#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"

namespace Pelmora {

class FontFace;

// One line of a laid-out paragraph. Known only inside the text module.
struct Line {
    const ShapedParagraph* paragraph = nullptr;
    int start = 0;  // UTF-16 units of the text, trailing blanks left out
    int end = 0;
    float width = 0;  // in layout units, as are the rest
    float ascent = 0;
    float descent = 0;
};

struct Arrangement {
    std::vector<Line> lines;
    float height = 0;
    float width = 0;
    bool fits = true;
};

// Breaks shaped text into lines at one size: where the language allows and the box ends, or inside a word that is
// wider than the box.
class LineBreaker {
public:
    LineBreaker(const ShapedText& shaped, const TextSettings& settings, const FontFace& primary, Rect box, float size);

    Arrangement Arrange() const;

    const RichStyle& StyleOf(int unit) const { return shaped.rich.styles[shaped.rich.styleOfUnit[std::size_t(unit)]]; }
    float UnitSize(int unit) const { return StyleOf(unit).Size(size); }
    float LineGap() const;

private:
    bool IsBlank(int unit) const;
    float Width(int from, int to) const;
    void Break(const ShapedParagraph& paragraph, std::vector<Line>& lines) const;
    int CutInside(int from, int to, float room) const;
    Line MakeLine(const ShapedParagraph& paragraph, int start, int end) const;

    const ShapedText& shaped;
    const TextSettings& settings;
    const FontFace& primary;
    Rect box;
    float size;
    bool wrapping = true;
    std::vector<float> widthBefore;  // in layout units, from the text's start to each unit
};

}  // namespace Pelmora
