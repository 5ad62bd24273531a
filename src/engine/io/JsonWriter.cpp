#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/Json.h"

namespace Pelmora {

namespace {

class Writer {
public:
    explicit Writer(int indent) : indent(indent) {}

    void Write(const Json& value, int depth) {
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
        if (std::none_of(buffer, end, [](char c) { return c == '.' || c == 'e'; })) out += ".0";
    }

    void WriteText(std::string_view text) {
        static constexpr char hexDigits[] = "0123456789abcdef";
        out += '"';
        for (const char c : text) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        out += "\\u00";
                        out += hexDigits[c >> 4];
                        out += hexDigits[c & 15];
                    } else {
                        out += c;
                    }
            }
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
    return std::move(writer.out);
}

}  // namespace Pelmora
