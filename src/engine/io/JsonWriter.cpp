/*
 * Writes a Json value as text by walking it recursively and appending to one string. Write picks
 * the form by asking the value for each kind in turn, and arrays and objects call it again for
 * their members with a depth one greater. That depth serves only the indentation. Strings and
 * object names share WriteText, which escapes control characters and replaces malformed bytes.
 * Dump starts the walk at depth 0 and moves the finished string out.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/Json.h"

namespace Pelmora {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // The bounds are narrowed only for a second byte, where the lead restricts it. The length test
    // comes first, so a sequence cut off at the end of the text is refused without reading past
    // it.
    const auto continues = [&](std::size_t index, unsigned char low = 0x80, unsigned char high = 0xbf) {
        return index < text.size() && byte(index) >= low && byte(index) <= high;
    };
    // Needs at least one byte; the loop in WriteText calls it only while text remains.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0x80 to 0xbf cannot lead, and 0xc0 and 0xc1 could only begin overlong forms, so all of these
    // fall through to 0.
    if (lead >= 0xc2 && lead <= 0xdf) return continues(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // No overlong forms, and no surrogates.
        const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
        // ED A0 80 would be the surrogate U+D800, so after ED the second byte ends at 9F. Likewise
        // E0 9F BF would spell U+07FF, which fits in two bytes.
        const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
        return continues(1, low, high) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // Nothing overlong, and nothing beyond U+10FFFF.
        const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
        // F4 90 80 80 would be U+110000, one past the last code point.
        const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
        return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

class Writer {
public:
    explicit Writer(int indent) : indent(indent) {}

    void Write(const Json& value, int depth) {
        // Integers are asked for before numbers, so that a value answering to both is written
        // without a fraction. A value that answers to no kind is null.
        if (const auto flag = value.AsBool()) {
            out += *flag ? "true" : "false";
        } else if (const auto integer = value.AsInteger()) {
            WriteInteger(*integer);
        } else if (const auto number = value.AsNumber()) {
            WriteNumber(*number);
        } else if (const std::string* text = value.AsText()) {
            WriteText(*text);
        } else if (const Json::Array* array = value.AsArray()) {
            WriteArray(*array, depth);
        } else if (const Json::Object* object = value.AsObject()) {
            WriteObject(*object, depth);
        } else {
            out += "null";
        }
    }

    std::string out;

private:
    void WriteInteger(std::int64_t integer) {
        // The longest integer, -9223372036854775808, takes 20 characters. to_chars writes no
        // terminator, so the returned end sets the length.
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, integer).ptr);
    }

    // The fewest digits that read back as the same double. A whole number keeps a ".0", so that it reads back as a
    // number with a fraction rather than as an integer. JSON has no infinities, so they are written as null.
    void WriteNumber(double number) {
        if (!std::isfinite(number)) {
            out += "null";
            return;
        }
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
        out.append(buffer, end);
        // 5.0 comes out as "5" and gets its ".0", while "1e+30" already reads as a fraction
        // because of the 'e'.
        if (std::none_of(buffer, end, [](char c) { return c == '.' || c == 'e'; })) out += ".0";
    }

    // Bytes that are not UTF-8 are written as U+FFFD, so that whatever is written can be read back.
    void WriteText(std::string_view text) {
        static constexpr char hexDigits[] = "0123456789abcdef";
        out += '"';
        while (!text.empty()) {
            const char c = text.front();
            const std::size_t length = Utf8Length(text);
            switch (length == 1 ? c : 0) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (length == 0) {
                        out += "\\ufffd";
                    } else if (static_cast<unsigned char>(c) < 0x20) {
                        out += "\\u00";
                        // A control character is below 0x20, so two digits are enough: 0x1f gives
                        // '1' and 'f'.
                        out += hexDigits[c >> 4];
                        out += hexDigits[c & 15];
                    } else {
                        out.append(text.data(), length);
                    }
            }
            // A malformed byte has length 0 and must still be passed, or the loop would never end.
            // E2 82 without its third byte therefore gives two replacements.
            text.remove_prefix(std::max<std::size_t>(length, 1));
        }
        out += '"';
    }

    void WriteArray(const Json::Array& array, int depth) {
        if (array.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t index = 0; index < array.size(); ++index) {
            if (index > 0) out += ',';
            NewLine(depth + 1);
            Write(array[index], depth + 1);
        }
        // The closing bracket stands at the depth of the array itself, one level left of its
        // elements.
        NewLine(depth);
        out += ']';
    }

    void WriteObject(const Json::Object& object, int depth) {
        if (object.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t index = 0; index < object.size(); ++index) {
            if (index > 0) out += ',';
            NewLine(depth + 1);
            WriteText(object[index].first);
            out += indent < 0 ? ":" : ": ";
            Write(object[index].second, depth + 1);
        }
        NewLine(depth);
        out += '}';
    }

    void NewLine(int depth) {
        // A negative indent keeps everything on one line, and WriteObject then drops the space
        // after the colon too. An indent of 0 still breaks lines, but adds no spaces.
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(depth * indent), ' ');
    }

    int indent;
};

}  // namespace

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this, 0);
    // A member is not moved out by a plain return, so the move saves copying the whole text.
    return std::move(writer.out);
}

}  // namespace Pelmora
