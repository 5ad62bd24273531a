#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/RichText.h"

// The pieces of a rich-text tag such as `<sprite="icons" index=2>`. Known only inside the text module.
namespace Pelmora::MarkupTag {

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

// The text between "<" and ">", or nothing when it is not a tag of that form.
std::optional<Tag> Parse(std::u16string_view body);

// A length such as "40", "40px", "50%" or "0.35em": in layout units, or as a fraction of the text's size.
struct Length {
    float amount = 0;
    bool relative = false;
};

std::optional<Length> ParseLength(std::u16string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour's name, such as "white".
std::optional<Color> ParseColor(std::u16string_view text);

std::optional<InlineSprite> ParseSprite(const Tag& tag);

}  // namespace Pelmora::MarkupTag
