#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <unicode/unistr.h>

namespace Pelmora {
namespace {

// Longer tags are taken for text, so that a stray "<" cannot make the parser look far ahead.
constexpr std::size_t longestTag = 200;
constexpr std::size_t maximumStyle = 0xFFFF;

struct NamedColor {
    std::u16string_view name;
    Color color;
};

constexpr std::array namedColors{
    NamedColor{u"white", Colors::white},      NamedColor{u"black", Colors::black},
    NamedColor{u"red", Color{1, 0, 0}},       NamedColor{u"green", Color{0, 1, 0}},
    NamedColor{u"blue", Color{0, 0, 1}},      NamedColor{u"yellow", Color{1, 0.92f, 0.016f}},
    NamedColor{u"orange", Color{1, 0.5f, 0}}, NamedColor{u"purple", Color{0.63f, 0.13f, 0.94f}},
};

struct Attribute {
    std::u16string_view key;
    std::u16string_view value;
};

// One tag between "<" and ">": its name, the value after "name=", and the attributes after it.
struct Tag {
    bool closing = false;
    std::u16string_view name;
    std::optional<std::u16string_view> value;
    std::vector<Attribute> attributes;

    std::optional<std::u16string_view> Find(std::u16string_view key) const {
        for (const auto& attribute : attributes) {
            if (attribute.key == key) return attribute.value;
        }
        return std::nullopt;
    }
};

std::string Narrow(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text) {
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
        const auto value = body.substr(at + 1, end - at - 1);
        at = end + 1;
        return value;
    }
    const auto start = at;
    while (at < body.size() && body[at] != u' ' && body[at] != u'"') ++at;
    if (at == start) return std::nullopt;
    return body.substr(start, at - start);
}

std::optional<Tag> ParseTag(std::u16string_view body) {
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
    if (tag.closing) return at == body.size() ? std::optional(tag) : std::nullopt;
    if (at < body.size() && body[at] == u'=') {
        tag.value = ReadValue(body, ++at);
        if (!tag.value) return std::nullopt;
    }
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

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::u16string_view text) {
    const auto narrow = Narrow(text);
    int value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (narrow.empty() || error != std::errc() || end != narrow.data() + narrow.size() || value < 0)
        return std::nullopt;
    return value;
}

// A length such as "40", "40px", "50%" or "0.35em": in layout units, or as a fraction of the text's size.
struct Length {
    float amount = 0;
    bool relative = false;
};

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
        icu::UnicodeString(false, name->data(), int(name->size())).toUTF8String(sprite.name);
        if (sprite.name.empty()) return std::nullopt;
    }
    if (tag.value) {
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

class Parser {
public:
    RichText Run(std::u16string_view markup) {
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
            Append(markup[at++]);
        }
        return std::move(result);
    }

private:
    // Whether the tag was understood and has been taken out of the text.
    bool Apply(std::u16string_view body) {
        const auto tag = ParseTag(body);
        if (!tag) return false;
        if (tag->closing) return Close(tag->name);
        if (tag->name == u"sprite") {
            const auto sprite = ParseSprite(*tag);
            if (!sprite) return false;
            result.sprites.push_back(*sprite);
            Append(RichText::spriteMark);
            return true;
        }
        if (!tag->value || !tag->attributes.empty()) return false;
        if (tag->name == u"color") {
            const auto color = ParseColor(*tag->value);
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag->name == u"size") {
            const auto size = ParseLength(*tag->value);
            if (!size || size->amount <= 0) return false;
            sizes.push_back(*size);
        } else if (tag->name == u"voffset") {
            const auto offset = ParseLength(*tag->value);
            if (!offset) return false;
            offsets.push_back(*offset);
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::u16string_view name) {
        const auto pop = [](auto& stack) {
            if (!stack.empty()) stack.pop_back();
            return true;
        };
        if (name == u"color") return pop(colors);
        if (name == u"size") return pop(sizes);
        if (name == u"voffset") return pop(offsets);
        return false;
    }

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
        if (found == result.styles.end()) found = result.styles.insert(found, style);
        result.text += unit;
        result.styleOfUnit.push_back(std::uint16_t(found - result.styles.begin()));
    }

    RichText result;
    std::vector<Color> colors;
    std::vector<Length> sizes;
    std::vector<Length> offsets;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    const auto wide = icu::UnicodeString::fromUTF8(icu::StringPiece(markup.data(), int(markup.size())));
    return Parser().Run(std::u16string_view(wide.getBuffer(), std::size_t(wide.length())));
}

std::string PlainText(std::string_view markup) {
    auto text = RichText::Parse(markup).text;
    std::erase(text, RichText::spriteMark);
    std::string result;
    icu::UnicodeString(false, text.data(), int(text.size())).toUTF8String(result);
    return result;
}

}  // namespace Pelmora
