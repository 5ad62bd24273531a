#pragma once

#include <string>
#include <string_view>

namespace Ambrel::Utility {

enum class TextCaseFormat { Raw = 0, UpperCase = 1, LowerCase = 2, SentenceCase = 3, TitleCase = 4 };

// Letter case by the current culture's rules, and right-to-left detection, on UTF-8 text.
class TextUtility {
public:
    static std::string ToCase(std::string_view item, TextCaseFormat format);
    // Trimmed; each part between delimiters keeps its leading blanks, begins with a capital and goes on in small
    // letters.
    static std::string ToSentenceCase(std::string_view item, std::string_view delimiter = ".");
    // Every word begins with a capital and goes on in small letters.
    static std::string ToTitleCase(std::string_view item);

    // Whether any code point is of a right-to-left script (bidirectional class R or AL). Malformed UTF-8 is reported
    // through Exceptions and gives false.
    static bool IsAnyCharacterRightToLeft(std::string_view text);
    static bool IsRightToLeftCodePoint(char32_t codePoint);
};

}  // namespace Ambrel::Utility
