/*
 * Splits the body of a tag into name, value and attributes, and turns such values into lengths,
 * colours and sprites. Parse copies no text: a Tag holds views into the body, which must outlive
 * it. Whatever departs from the expected form yields nothing instead of a partial result, and the
 * rich-text parser then leaves the tag in the text as it was written.
 */
#include "engine/text/MarkupTag.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include <unicode/unistr.h>

namespace Pelmora::MarkupTag {
namespace {

struct NamedColor {
    std::u16string_view name;
    Color color;
};

// ParseColor compares these names exactly, so "White" does not match and goes on to Color::Parse.
constexpr std::array namedColors{
    NamedColor{u"white", Colors::white},      NamedColor{u"black", Colors::black},
    NamedColor{u"red", Color{1, 0, 0}},       NamedColor{u"green", Color{0, 1, 0}},
    NamedColor{u"blue", Color{0, 0, 1}},      NamedColor{u"yellow", Color{1, 0.92f, 0.016f}},
    NamedColor{u"orange", Color{1, 0.5f, 0}}, NamedColor{u"purple", Color{0.63f, 0.13f, 0.94f}},
};

std::string Narrow(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text) {
        // One unit beyond this range empties the whole result instead of being dropped, so that a
        // number with a foreign character in it is refused and not read as a different number.
        if (unit > 0x7E) return {};
        result += char(unit);
    }
    return result;
}

bool IsNameCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-';
}

// Reads a quoted or bare value; a bare one ends at a blank or at the tag's end.
std::optional<std::u16string_view> ReadValue(std::u16string_view body, std::size_t& at) {
    if (at < body.size() && body[at] == u'"') {
        const auto end = body.find(u'"', at + 1);
        if (end == std::u16string_view::npos) return std::nullopt;
        // The view leaves out both quotes, and the position moves past the closing one. An empty
        // pair of quotes gives a value that is present but empty, while a bare value needs at
        // least one character.
        const auto value = body.substr(at + 1, end - at - 1);
        at = end + 1;
        return value;
    }
    const auto start = at;
    while (at < body.size() && body[at] != u' ' && body[at] != u'"') ++at;
    if (at == start) return std::nullopt;
    // A bare value stops at a quote too. In ab"c the position is left on the quote, where Parse
    // expects a blank or the end, and the tag is refused.
    return body.substr(start, at - start);
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails. from_chars also reads "inf" and "nan", which
    // the last test keeps out of the layout.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::u16string_view text) {
    const auto narrow = Narrow(text);
    int value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // Negative numbers are refused because ParseSprite takes an index below zero to mean that none
    // was given.
    if (narrow.empty() || error != std::errc() || end != narrow.data() + narrow.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Tag> Parse(std::u16string_view body) {
    Tag tag;
    std::size_t at = 0;
    if (at < body.size() && body[at] == u'/') {
        tag.closing = true;
        ++at;
    }
    const auto nameStart = at;
    while (at < body.size() && IsNameCharacter(body[at])) ++at;
    tag.name = body.substr(nameStart, at - nameStart);
    if (tag.name.empty()) return std::nullopt;
    // Nothing may follow the name of a closing tag: "/color" passes, while "/color=red" and even a
    // trailing blank do not.
    if (tag.closing) return at == body.size() ? std::optional(tag) : std::nullopt;
    if (at < body.size() && body[at] == u'=') {
        tag.value = ReadValue(body, ++at);
        if (!tag.value) return std::nullopt;
    }
    // Each attribute needs a blank before it, and blanks at the end are allowed. For
    // sprite="icons" index=2 the value is already read, the blank is skipped, and the key "index"
    // gets the value "2".
    while (at < body.size()) {
        if (body[at] != u' ') return std::nullopt;
        while (at < body.size() && body[at] == u' ') ++at;
        if (at == body.size()) break;
        const auto keyStart = at;
        while (at < body.size() && IsNameCharacter(body[at])) ++at;
        if (at == keyStart || at == body.size() || body[at] != u'=') return std::nullopt;
        const auto key = body.substr(keyStart, at - keyStart);
        const auto value = ReadValue(body, ++at);
        if (!value) return std::nullopt;
        tag.attributes.push_back({key, *value});
    }
    return tag;
}

// "50%" gives 0.5 and "0.35em" gives 0.35, both relative; "40px" and "40" give 40 in layout units.
// A unit without a number leaves an empty text, which ParseNumber refuses.
std::optional<Length> ParseLength(std::u16string_view text) {
    auto narrow = Narrow(text);
    bool relative = false;
    float factor = 1;
    if (narrow.ends_with("%")) {
        narrow.pop_back();
        relative = true;
        factor = 0.01f;
    } else if (narrow.ends_with("em")) {
        narrow.resize(narrow.size() - 2);
        relative = true;
    } else if (narrow.ends_with("px")) {
        narrow.resize(narrow.size() - 2);
    }
    const auto amount = ParseNumber(narrow);
    if (!amount) return std::nullopt;
    return Length{*amount * factor, relative};
}

std::optional<Color> ParseColor(std::u16string_view text) {
    for (const auto& named : namedColors) {
        if (named.name == text) return named.color;
    }
    return Color::Parse(Narrow(text));
}

std::optional<InlineSprite> ParseSprite(const Tag& tag) {
    InlineSprite sprite;
    const auto index = tag.Find(u"index");
    const auto name = tag.Find(u"name");
    if (index) {
        const auto parsed = ParseIndex(*index);
        if (!parsed) return std::nullopt;
        sprite.index = *parsed;
    }
    if (name) {
        // The constructor with false wraps the units in place and does not expect a terminating
        // zero, which a view into the tag lacks.
        icu::UnicodeString(false, name->data(), int(name->size())).toUTF8String(sprite.name);
        if (sprite.name.empty()) return std::nullopt;
    }
    if (tag.value) {
        // The value after the tag's name changes its meaning: beside an index or a name it is the
        // atlas, and alone it is the index, so <sprite=3> asks for index 3.
        if (index || name) {
            icu::UnicodeString(false, tag.value->data(), int(tag.value->size())).toUTF8String(sprite.atlas);
        } else {
            const auto parsed = ParseIndex(*tag.value);
            if (!parsed) return std::nullopt;
            sprite.index = *parsed;
        }
    }
    if (sprite.index < 0 && sprite.name.empty()) return std::nullopt;
    return sprite;
}

}  // namespace Pelmora::MarkupTag
