#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/core/Json.h"

namespace Ambrel::Serialization::Json {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, std::uint32_t code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hexDigits[(code >> shift) & 0xF];
}

// Characters that the format writes as \u escapes: invisible, formatting and reserved ones.
bool NeedsUnicodeEscape(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xAD || (code >= 0x600 && code <= 0x604) ||
           code == 0x70F || code == 0x17B4 || code == 0x17B5 || (code >= 0x200C && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202F) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF ||
           (code >= 0xFFF0 && code <= 0xFFFF);
}

// The code point of the UTF-8 sequence at `at`, and its length. A byte that does not begin a well-formed shortest
// sequence stands for itself with length 1, so that it is copied as it is.
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) return {lead, 1};
    std::uint32_t code = lead & (0x3F >> (length - 1));
    for (std::size_t offset = 1; offset < length; ++offset) {
        if ((byte(offset) & 0xC0) != 0x80) return {lead, 1};
        code = (code << 6) | (byte(offset) & 0x3F);
    }
    if (code < smallest[length] || code > 0x10FFFF) return {lead, 1};
    return {code, length};
}

void WriteTree(std::string& out, const PropertyTree& tree);

void WriteValue(std::string& out, const Property& property) {
    if (property.ObjectType == JsonObjectType::String || property.EnquoteValue) {
        out += '"';
        AppendEscaped(out, property.Value());
        out += '"';
    } else {
        out += property.Value();
    }
}

// An array's elements go in the order of their indices, so that one mixing values and objects keeps its order.
void WriteSequence(std::string& out, const PropertyTree& tree) {
    struct Element {
        std::size_t index;
        const Property* property;
        const PropertyTree* child;
    };
    std::vector<Element> elements;
    elements.reserve(tree.Properties().Size() + tree.PropertyTrees().Size());
    std::size_t index = 0;
    bool ordered = true;
    for (const auto& [key, property] : tree.Properties()) {
        ordered &= Detail::ParseIndex(key, index);
        elements.push_back({index, property.get(), nullptr});
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        ordered &= Detail::ParseIndex(key, index);
        elements.push_back({index, nullptr, child.get()});
    }
    if (ordered) {
        std::stable_sort(elements.begin(), elements.end(),
                         [](const Element& a, const Element& b) { return a.index < b.index; });
    }
    out += '[';
    for (std::size_t at = 0; at < elements.size(); ++at) {
        if (at > 0) out += ',';
        if (elements[at].property) {
            WriteValue(out, *elements[at].property);
        } else {
            WriteTree(out, *elements[at].child);
        }
    }
    out += ']';
}

void WriteTree(std::string& out, const PropertyTree& tree) {
    if (tree.HasSequentialLayout) return WriteSequence(out, tree);
    out += '{';
    bool first = true;
    const auto key = [&](const std::string& name) {
        if (!first) out += ',';
        first = false;
        out += '"';
        AppendEscaped(out, name);
        out += "\":";
    };
    for (const auto& [name, property] : tree.Properties()) {
        key(name);
        WriteValue(out, *property);
    }
    for (const auto& [name, child] : tree.PropertyTrees()) {
        key(name);
        WriteTree(out, *child);
    }
    out += '}';
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const auto [code, length] = DecodeUtf8(text, at);
            if (length > 1 && NeedsUnicodeEscape(code)) {
                AppendUnicodeEscape(out, code);
            } else {
                out.append(text.substr(at, length));
            }
            at += length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '/': out += "\\/"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (NeedsUnicodeEscape(c)) {
                    AppendUnicodeEscape(out, c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++at;
    }
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    out += '"';
    AppendEscaped(out, key);
    out += "\":";
}

void JsonWriter::String(std::string_view text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

std::string Json::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

std::string Json::Enquote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Json::GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint) {
    std::string out;
    WriteTree(out, tree);
    return prettyPrint ? PrettyPrint(out) : out;
}

std::string Json::PrettyPrint(std::string_view compact) {
    std::string out;
    out.reserve(compact.size() * 2);
    int indent = 0;
    bool inString = false;
    std::size_t backslashes = 0;
    const auto newLine = [&] {
        out += '\n';
        out.append(static_cast<std::size_t>(std::max(indent, 0)), '\t');
    };
    for (const char c : compact) {
        if (inString) {
            out += c;
            if (c == '"' && backslashes % 2 == 0) inString = false;
            backslashes = c == '\\' ? backslashes + 1 : 0;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                backslashes = 0;
                out += c;
                break;
            case '{':
            case '[':
                out += c;
                ++indent;
                newLine();
                break;
            case '}':
            case ']':
                --indent;
                newLine();
                out += c;
                break;
            case ',':
                out += c;
                newLine();
                break;
            case ':': out += ": "; break;
            default: out += c;
        }
    }
    return out;
}

namespace Detail {

std::string TreeToJson(const PropertyTree& tree) {
    return Json::GetJsonFromPropertyTree(tree);
}

std::shared_ptr<PropertyTree> CopyTree(const PropertyTree& tree) {
    return tree.Copy();
}

void ReportUnparsed(std::string_view field, std::string_view value) {
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", field, value);
}

bool ParseBoolean(std::string_view text, bool& value) {
    const auto equalsIgnoringCase = [&](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) { return (a | 0x20) == b; });
    };
    if (equalsIgnoringCase("true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        value = false;
        return true;
    }
    return false;
}

bool ParseDouble(std::string_view text, double& value) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c != ',' && c != ' ') cleaned += c;
    }
    std::string_view digits = cleaned;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty()) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
}

void AppendNumber(std::string& out, double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendNumber(std::string& out, float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

bool ParseIndex(std::string_view key, std::size_t& index) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    return error == std::errc() && end == key.data() + key.size() && !key.empty();
}

}  // namespace Detail

}  // namespace Ambrel::Serialization::Json
