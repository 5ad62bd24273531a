#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Ambrel::Serialization::Json {

// The JSON format error: malformed text, with the place and an excerpt.
class InvalidJsonFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a listed field is written and read.
struct FieldOptions {
    std::string_view alias;           // written under this key; read under the field's name or this one
    bool asText = false;              // an enumeration by its name, a number or boolean in quotes
    bool encodeInstanceType = false;  // write "core_InstanceType" even where the declared type is concrete
};

// Builds compact JSON text; separators are placed as members and elements are begun.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // A member's key and ":", with the separator before it.
    void Key(std::string_view key);
    // An array element's separator.
    void Element() { Separate(); }

    void String(std::string_view text);
    void Raw(std::string_view text) { out += text; }

    const std::string& Text() const { return out; }
    std::string Take() { return std::move(out); }

private:
    void Open(char bracket) {
        out += bracket;
        firstInLevel.push_back(true);
    }
    void Close(char bracket) {
        out += bracket;
        firstInLevel.pop_back();
    }
    void Separate() {
        if (firstInLevel.empty()) return;
        if (!firstInLevel.back()) out += ',';
        firstInLevel.back() = false;
    }

    std::string out;
    std::vector<bool> firstInLevel;
};

// Appends the text with the format's escapes, without quotes.
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace Ambrel::Serialization::Json
