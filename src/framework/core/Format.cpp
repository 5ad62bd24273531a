#include "framework/core/Format.h"

#include <charconv>
#include <cmath>

namespace Ambrel::Utility {

std::string ToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

std::string FormatArguments(std::string_view pattern, const std::string* arguments, std::size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16 * count);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
            out += c;
            ++at;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', at);
            std::size_t index = 0;
            const char* first = pattern.data() + at + 1;
            const char* last = pattern.data() + (close == std::string_view::npos ? at + 1 : close);
            const auto [end, error] = std::from_chars(first, last, index);
            if (close != std::string_view::npos && error == std::errc() && end == last && index < count) {
                out += arguments[index];
                at = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace Ambrel::Utility
