#include <charconv>
#include <cstdint>
#include <string>

#include "framework/core/Format.h"
#include "framework/core/Json.h"

namespace Ambrel::Serialization::Json {

namespace {

// Deeper nesting than this is a format error rather than a risk to the stack.
constexpr int maximumDepth = 512;

// Excerpts in error messages: up to 30 characters, from 10 before the place.
constexpr std::size_t excerptBefore = 10;
constexpr std::size_t excerptLength = 30;

bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A bare value ends at whitespace or structure.
bool EndsBareValue(char c) {
    return IsWhitespace(c) || c == ',' || c == '}' || c == ']' || c == ':' || c == '{' || c == '[';
}

bool IsJsonNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (!digits()) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == text.size();
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    std::shared_ptr<PropertyTree> Document() {
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        SkipWhitespace();
        if (at == text.size()) return nullptr;
        auto tree = std::make_shared<PropertyTree>();
        const char c = text[at];
        if (c == '{') {
            ReadObject(*tree, 0);
        } else if (c == '[') {
            ReadArray(*tree, 0);
        } else if (c == '"') {
            ReadString();
            tree = nullptr;
        } else if (c == ':') {
            FailNoKey();
        } else {
            ReadBare();
            tree = nullptr;
        }
        SkipWhitespace();
        if (at < text.size()) FailUnexpected();
        return tree;
    }

private:
    void SkipWhitespace() {
        while (at < text.size() && IsWhitespace(text[at])) ++at;
    }

    std::string Excerpt() const {
        const std::size_t from = at > excerptBefore ? at - excerptBefore : 0;
        return std::string(text.substr(from, excerptLength));
    }

    [[noreturn]] void FailNoKey() const {
        throw InvalidJsonFormatException(Utility::Format(
            "JSON error at '{0}' '{1}': Read a ':' character, but there is no key before it.", at, Excerpt()));
    }

    [[noreturn]] void FailUnexpected() const {
        if (at >= text.size()) {
            throw InvalidJsonFormatException(
                Utility::Format("JSON error at '{0}' '{1}': The text ended inside a key or value.", at, Excerpt()));
        }
        if (text[at] == ':') FailNoKey();
        throw InvalidJsonFormatException(Utility::Format(
            "JSON error at '{0}' '{2}': Read a '{1}' character, but because currently not parsing neither key, nor "
            "value, this is not allowed.",
            at, text[at], Excerpt()));
    }

    void Expect(char c) {
        if (at >= text.size() || text[at] != c) FailUnexpected();
        ++at;
    }

    void Enter(int depth) const {
        if (depth >= maximumDepth) {
            throw InvalidJsonFormatException(Utility::Format(
                "JSON error at '{0}' '{1}': Nested deeper than {2} levels.", at, Excerpt(), maximumDepth));
        }
    }

    // One member's or element's value, stored under `key`.
    void ReadValue(PropertyTree& tree, std::string key, int depth, bool sequential) {
        if (at >= text.size()) FailUnexpected();
        const char c = text[at];
        if (c == '{' || c == '[') {
            auto child = std::make_shared<PropertyTree>();
            if (c == '{') {
                ReadObject(*child, depth + 1);
            } else {
                ReadArray(*child, depth + 1);
            }
            if (sequential) {
                tree.AppendTree(std::move(key), std::move(child));
            } else {
                if (tree.Properties().Find(key)) tree.RemoveProperty(key);
                if (auto* existing = const_cast<PropertyTree::TreePointer*>(tree.PropertyTrees().Find(key))) {
                    *existing = std::move(child);
                } else {
                    tree.AppendTree(std::move(key), std::move(child));
                }
            }
            return;
        }
        PropertyTree::PropertyPointer property;
        if (c == '"') {
            property = std::make_shared<Property>(ReadString(), JsonObjectType::String);
        } else if (c == ',' || c == '}' || c == ']' || c == ':') {
            FailUnexpected();
        } else {
            property = ReadBare();
        }
        if (sequential) {
            tree.AppendProperty(std::move(key), std::move(property));
        } else {
            if (tree.PropertyTrees().Find(key)) tree.RemovePropertyTree(key);
            if (auto* existing = const_cast<PropertyTree::PropertyPointer*>(tree.Properties().Find(key))) {
                *existing = std::move(property);
            } else {
                tree.AppendProperty(std::move(key), std::move(property));
            }
        }
    }

    void ReadObject(PropertyTree& tree, int depth) {
        Enter(depth);
        ++at;
        SkipWhitespace();
        if (at < text.size() && text[at] == '}') {
            ++at;
            return;
        }
        while (true) {
            SkipWhitespace();
            if (at >= text.size() || text[at] != '"') FailUnexpected();
            std::string key = ReadString();
            SkipWhitespace();
            Expect(':');
            SkipWhitespace();
            ReadValue(tree, std::move(key), depth, false);
            SkipWhitespace();
            if (at >= text.size()) FailUnexpected();
            if (text[at] == '}') {
                ++at;
                return;
            }
            Expect(',');
        }
    }

    void ReadArray(PropertyTree& tree, int depth) {
        Enter(depth);
        tree.HasSequentialLayout = true;
        ++at;
        SkipWhitespace();
        if (at < text.size() && text[at] == ']') {
            ++at;
            return;
        }
        for (std::size_t index = 0;; ++index) {
            SkipWhitespace();
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
            ReadValue(tree, std::string(digits, end), depth, true);
            SkipWhitespace();
            if (at >= text.size()) FailUnexpected();
            if (text[at] == ']') {
                ++at;
                return;
            }
            if (text[at] == ':') FailNoKey();
            Expect(',');
        }
    }

    std::uint32_t ReadHex4() {
        const std::string_view digits = text.substr(at, 4);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.size() < 4 || error != std::errc() || end != digits.data() + 4 || digits.front() == '-' ||
            digits.front() == '+') {
            throw InvalidJsonFormatException(
                Utility::Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", digits));
        }
        at += 4;
        return value;
    }

    std::string ReadString() {
        ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != '"' && text[at] != '\\') ++at;
        if (at >= text.size()) FailUnexpected();
        std::string value(text.substr(start, at - start));
        while (text[at] != '"') {
            ++at;  // the backslash
            if (at >= text.size()) FailUnexpected();
            const char escaped = text[at++];
            switch (escaped) {
                case '"': value += '"'; break;
                case '\\': value += '\\'; break;
                case '/': value += '/'; break;
                case 'b': value += '\b'; break;
                case 'f': value += '\f'; break;
                case 'n': value += '\n'; break;
                case 'r': value += '\r'; break;
                case 't': value += '\t'; break;
                case 'u': {
                    std::uint32_t code = ReadHex4();
                    // A high surrogate followed by an escaped low one is one character.
                    if (code >= 0xD800 && code < 0xDC00 && text.substr(at, 2) == "\\u") {
                        const std::size_t before = at;
                        at += 2;
                        const std::uint32_t low = ReadHex4();
                        if (low >= 0xDC00 && low < 0xE000) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            at = before;
                        }
                    }
                    AppendUtf8(value, code);
                    break;
                }
                default:
                    throw InvalidJsonFormatException(
                        Utility::Format("The incoming character '{0}' ({1}) is not a valid escaped character!", escaped,
                                        static_cast<int>(static_cast<unsigned char>(escaped))));
            }
            const std::size_t runStart = at;
            while (at < text.size() && text[at] != '"' && text[at] != '\\') ++at;
            if (at >= text.size()) FailUnexpected();
            value.append(text.substr(runStart, at - runStart));
        }
        ++at;
        return value;
    }

    PropertyTree::PropertyPointer ReadBare() {
        const std::size_t start = at;
        while (at < text.size() && !EndsBareValue(text[at])) {
            if (text[at] == '"') {
                throw InvalidJsonFormatException(Utility::Format(
                    "JSON error at '{0}' '{1}': Read a '\"' character, but currently parsing unenquoted "
                    "value, this is not allowed!",
                    at, Excerpt()));
            }
            ++at;
        }
        std::string value(text.substr(start, at - start));
        JsonObjectType type = JsonObjectType::String;
        if (value == "true" || value == "false") {
            type = JsonObjectType::Boolean;
        } else if (value == "null") {
            type = JsonObjectType::Null;
        } else if (IsJsonNumber(value)) {
            type = JsonObjectType::Number;
        } else {
            Log::ErrorFormat(
                "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
                value);
        }
        return std::make_shared<Property>(std::move(value), type);
    }

    std::string_view text;
    std::size_t at = 0;
};

}  // namespace

std::shared_ptr<PropertyTree> Json::GetPropertyTreeFromJson(std::string_view text) {
    return Reader(text).Document();
}

}  // namespace Ambrel::Serialization::Json
