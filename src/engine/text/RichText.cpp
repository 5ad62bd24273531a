/*
 * Turns UTF-8 markup into UTF-16 text, with a list of distinct styles and, for each unit of text,
 * an index into that list. The parser walks the markup once. A tag it understands changes one of
 * three stacks or adds a sprite, and everything else is appended as text. The style of a unit is
 * worked out from the tops of the stacks at the moment it is appended.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include <unicode/unistr.h>

#include "engine/text/MarkupTag.h"

namespace Pelmora {
namespace {

// Longer tags are taken for text, so that a stray "<" cannot make the parser look far ahead.
constexpr std::size_t longestTag = 200;
// The largest index that styleOfUnit can hold in 16 bits, so the list may grow to 65536 styles.
constexpr std::size_t maximumStyle = 0xFFFF;

// Good for one Run, which moves the result out at its end.
class Parser {
public:
    RichText Run(std::u16string_view markup) {
        // The plain style comes first and so has index 0, which Append falls back on when the list
        // is full.
        result.styles.push_back({});
        for (std::size_t at = 0; at < markup.size();) {
            if (markup[at] == u'<') {
                const auto end = markup.find(u'>', at + 1);
                if (end != std::u16string_view::npos && end - at <= longestTag &&
                    Apply(markup.substr(at + 1, end - at - 1))) {
                    at = end + 1;
                    continue;
                }
            }
            // When a tag is refused, only its "<" is taken as text and the search goes on right
            // behind it. In "<<color=red>" the first "<" is shown and the colour still applies.
            Append(markup[at++]);
        }
        return std::move(result);
    }

private:
    // Whether the tag was understood and has been taken out of the text.
    bool Apply(std::u16string_view body) {
        const auto tag = MarkupTag::Parse(body);
        if (!tag) return false;
        if (tag->closing) return Close(tag->name);
        if (tag->name == u"sprite") {
            const auto sprite = MarkupTag::ParseSprite(*tag);
            if (!sprite) return false;
            // The sprite and its mark are added together, which keeps the sprites in the order of
            // their marks. The mark takes the current style like any other unit.
            result.sprites.push_back(*sprite);
            Append(RichText::spriteMark);
            return true;
        }
        if (!tag->value || !tag->attributes.empty()) return false;
        if (tag->name == u"color") {
            const auto color = MarkupTag::ParseColor(*tag->value);
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag->name == u"size") {
            const auto size = MarkupTag::ParseLength(*tag->value);
            // A size must be above zero, whereas an offset may be negative or zero.
            if (!size || size->amount <= 0) return false;
            sizes.push_back(*size);
        } else if (tag->name == u"voffset") {
            const auto offset = MarkupTag::ParseLength(*tag->value);
            if (!offset) return false;
            offsets.push_back(*offset);
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::u16string_view name) {
        // A closing tag with nothing to close still counts as understood and vanishes from the
        // text. Each property has its own stack, so tags may overlap: </size> leaves a colour
        // opened after the size in force.
        const auto pop = [](auto& stack) {
            if (!stack.empty()) stack.pop_back();
            return true;
        };
        if (name == u"color") return pop(colors);
        if (name == u"size") return pop(sizes);
        if (name == u"voffset") return pop(offsets);
        return false;
    }

    // Only the innermost tag of a kind counts, and sizes do not multiply: 50% within 50% gives a
    // scale of 0.5, not 0.25.
    RichStyle Current() const {
        RichStyle style;
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) {
            if (sizes.back().relative) {
                style.sizeScale = sizes.back().amount;
            } else {
                style.sizeUnits = sizes.back().amount;
            }
        }
        if (!offsets.empty()) (offsets.back().relative ? style.voffsetEm : style.voffsetUnits) = offsets.back().amount;
        return style;
    }

    void Append(char16_t unit) {
        const auto style = Current();
        auto found = std::find(result.styles.begin(), result.styles.end(), style);
        // A text with more styles than an index can hold shows the rest plainly.
        if (found == result.styles.end() && result.styles.size() > maximumStyle) found = result.styles.begin();
        // Equal styles share one entry: in "a<color=red>b</color>c" the units get 0, 1 and 0. The
        // iterator is taken anew from insert, since growing the vector may move its elements.
        if (found == result.styles.end()) found = result.styles.insert(found, style);
        result.text += unit;
        result.styleOfUnit.push_back(std::uint16_t(found - result.styles.begin()));
    }

    RichText result;
    std::vector<Color> colors;
    std::vector<MarkupTag::Length> sizes;
    std::vector<MarkupTag::Length> offsets;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    const auto wide = icu::UnicodeString::fromUTF8(icu::StringPiece(markup.data(), int(markup.size())));
    // The parser works on views into this buffer, so the converted string has to live until Run
    // returns.
    return Parser().Run(std::u16string_view(wide.getBuffer(), std::size_t(wide.length())));
}

RichText RichText::Plain(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
    RichText plain;
    plain.text.assign(wide.getBuffer(), std::size_t(wide.length()));
    plain.styleOfUnit.assign(plain.text.size(), 0);
    plain.styles.push_back({});
    return plain;
}

std::string PlainText(std::string_view markup) {
    auto text = RichText::Parse(markup).text;
    // The string stands apart from its RichText here, so units can be removed without keeping
    // styleOfUnit in step.
    std::erase(text, RichText::spriteMark);
    std::string result;
    icu::UnicodeString(false, text.data(), int(text.size())).toUTF8String(result);
    return result;
}

}  // namespace Pelmora
