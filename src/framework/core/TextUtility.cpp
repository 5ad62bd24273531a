/*
 * Changes the case of UTF-8 text and tells whether text holds right-to-left characters. ToCase
 * picks the conversion; sentence and title case cut the text into pieces and pass each to
 * Capitalized, which leaves the letters themselves to Culture. The right-to-left check decodes one
 * code point at a time and tests it against fixed ranges, stopping at the first hit, so malformed
 * bytes after a hit go unnoticed.
 */
#include "framework/core/TextUtility.h"

#include <cstdio>
#include <stdexcept>

#include "engine/text/Culture.h"
#include "framework/core/Exceptions.h"

namespace Ambrel::Utility {

namespace {

bool IsBlank(char c) {
    // Bytes of multi-byte characters are 0x80 or above and never match, so scanning byte by byte
    // cannot split a character.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A lead byte 0xC3 gives 2, but 1 when it is the last byte: the length never runs past the
    // text.
    return std::min(length, text.size() - at);
}

// The first code point in capitals and the rest in small letters.
std::string Capitalized(std::string_view word) {
    if (word.empty()) return {};
    const std::size_t first = CodePointLength(word, 0);
    return Pelmora::Culture::ToUpper(word.substr(0, first)) + Pelmora::Culture::ToLower(word.substr(first));
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Decodes one code point; malformed input throws.
char32_t Decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return text[at++];
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) throw std::invalid_argument("malformed UTF-8");
    // The mask drops the length bits of the lead byte. For 0xD7 0x90, 0xD7 & 0x1F is 0x17, shifted
    // by six it is 0x5C0, and the low bits 0x10 of the second byte make it 0x5D0.
    char32_t code = lead & (0x3F >> (length - 1));
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(text[at + offset]);
        if ((next & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8");
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code;
}

}  // namespace

std::string TextUtility::ToCase(std::string_view item, TextCaseFormat format) {
    switch (format) {
        case TextCaseFormat::Raw: return std::string(item);
        case TextCaseFormat::UpperCase: return Pelmora::Culture::ToUpper(item);
        case TextCaseFormat::LowerCase: return Pelmora::Culture::ToLower(item);
        case TextCaseFormat::SentenceCase: return ToSentenceCase(item, ".");
        case TextCaseFormat::TitleCase: return ToTitleCase(item);
    }
    throw std::out_of_range("format: Unsupported TextCaseFormat");
}

std::string TextUtility::ToSentenceCase(std::string_view item, std::string_view delimiter) {
    const std::string text = Trimmed(item);
    // Blank text comes back untrimmed, as it was passed. An empty delimiter makes one sentence of
    // the whole text; in the loop it would match at `from` again and again without moving on.
    if (text.empty() || delimiter.empty()) return text.empty() ? std::string(item) : Capitalized(text);
    const bool endsWithDelimiter = std::string_view(text).ends_with(delimiter);
    std::string out;
    std::size_t from = 0;
    // With ".", "hELLO. wORLD." gives "Hello. World.": blanks after a delimiter are copied and the
    // letter after them is capitalized. No blank is needed, so "a.b" gives "A.B".
    while (true) {
        std::size_t end = text.find(delimiter, from);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        if (last && endsWithDelimiter && from == text.size()) break;
        const std::string_view part = std::string_view(text).substr(from, end - from);
        std::size_t blanks = 0;
        while (blanks < part.size() && IsBlank(part[blanks])) ++blanks;
        out += part.substr(0, blanks);
        out += Capitalized(part.substr(blanks));
        if (last) break;
        out += delimiter;
        from = end + delimiter.size();
    }
    return out;
}

std::string TextUtility::ToTitleCase(std::string_view item) {
    std::string out;
    std::size_t at = 0;
    while (at < item.size()) {
        // Blanks are copied one by one, so the spacing is kept, at the ends too, and only they
        // part words: "well-KNOWN fact" gives "Well-known Fact".
        if (IsBlank(item[at])) {
            out += item[at++];
            continue;
        }
        std::size_t end = at;
        while (end < item.size() && !IsBlank(item[end])) ++end;
        out += Capitalized(item.substr(at, end - at));
        at = end;
    }
    return out;
}

bool TextUtility::IsRightToLeftCodePoint(char32_t code) {
    if (code < 0x05BE || code > 0x10B7F) return false;
    // The right-to-left mark lies outside the ranges below, so it needs its own test.
    if (code == 0x200F) return true;
    // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic; their marks and digits are of other classes.
    if (code <= 0x08FF) {
        if (code >= 0x0591 && code <= 0x05BD) return false;
        if (code == 0x05BF || code == 0x05C1 || code == 0x05C2 || code == 0x05C4 || code == 0x05C5 || code == 0x05C7) {
            return false;
        }
        if (code >= 0x0600 && code <= 0x0605) return false;  // number signs
        if (code >= 0x0610 && code <= 0x061A) return false;  // marks
        if (code >= 0x064B && code <= 0x065F) return false;
        if (code >= 0x0660 && code <= 0x0669) return false;  // Arabic-Indic digits
        if (code == 0x066B || code == 0x066C || code == 0x0670) return false;
        // The three excepted codes lie in the range but go on to the end of this block and count
        // as right-to-left.
        if (code >= 0x06D6 && code <= 0x06ED && code != 0x06DD && code != 0x06E5 && code != 0x06E6) return false;
        if (code >= 0x06F0 && code <= 0x06F9) return false;
        if (code == 0x0711) return false;
        if (code >= 0x0730 && code <= 0x074A) return false;
        if (code >= 0x07A6 && code <= 0x07B0) return false;
        if (code >= 0x07EB && code <= 0x07F3) return false;
        if (code >= 0x0816 && code <= 0x082D && code != 0x081A && code != 0x0824 && code != 0x0828) return false;
        if (code >= 0x0859 && code <= 0x085B) return false;
        return code <= 0x085F;
    }
    // Hebrew and Arabic presentation forms, less a Hebrew mark and the two ornate parentheses.
    if (code >= 0xFB1D && code <= 0xFDFF) return code != 0xFB1E && !(code >= 0xFD3E && code <= 0xFD3F);
    if (code >= 0xFE70 && code <= 0xFEFC) return true;
    // The first test already capped the code at 0x10B7F; a code such as 0x4E00 ends here as false.
    return code >= 0x10800;
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
    try {
        for (std::size_t at = 0; at < text.size();) {
            if (IsRightToLeftCodePoint(Decode(text, at))) return true;
        }
    } catch (const std::exception& error) {
        std::string dump;
        for (const char c : text) {
            char hex[4];
            // Without the cast a negative char would widen to more than two hex digits.
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
            dump += (dump.empty() ? "" : " ") + std::string(hex);
        }
        Exceptions::Throw(std::runtime_error("Exception in Right-To-Left text validation.\nOriginal string:\n" +
                                             std::string(text) + "\nHex string dump:\n" + dump +
                                             "\nInner exception:\n" + error.what()));
    }
    // Also the answer for malformed text, if Throw returns.
    return false;
}

}  // namespace Ambrel::Utility
