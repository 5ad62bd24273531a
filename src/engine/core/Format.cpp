/*
 * Cleans, splits, recases and parses text by plain character rules, with no locale involved. The
 * number parsers share one template, which trims the text, drops a plus sign and hands the rest to
 * from_chars. Text that does not parse gives an empty optional.
 */
#include "engine/core/Format.h"

#include <charconv>

namespace Pelmora {
namespace {

constexpr std::string_view blanks = " \t\r\n\f\v";

// The text without its blanks and without one leading '+', which from_chars does not take; nothing if it is then
// empty or signed twice.
std::optional<std::string_view> NumberText(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus and read as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const auto number = NumberText(text);
    if (!number) return std::nullopt;
    Number value{};
    const char* end = number->data() + number->size();
    const auto [stop, error] = std::from_chars(number->data(), end, value);
    // Overflow sets the error, while "12abc" stops early at 'a'; both are refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// The result points into the caller's buffer, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const auto end = text.find(separator);
        // With no separator left, `end` is npos and this takes the whole rest, so "a,,b" gives
        // "a", "", "b" and empty text gives one empty part.
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (from.empty()) return text;
    // Searching resumes past the inserted text, so replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes outside A to Z, including those of multibyte UTF-8 characters, stay as they are.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return upper;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

// from_chars also takes "inf" and "nan", so a result need not be finite.
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto word = ToLowerAscii(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

}  // namespace Pelmora
