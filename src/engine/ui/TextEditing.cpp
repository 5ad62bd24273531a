/*
 * Edits a single line of UTF-8 held as bytes, with the caret kept as a byte offset. Incoming text
 * passes through Printable first, so the stored line holds whole sequences, and the caret steps
 * rely on that to land on sequence starts. The limit is counted in code points, and a deletion is
 * a caret move followed by erasing the bytes it passed over.
 */
#include "engine/ui/TextEditing.h"

#include <algorithm>

namespace Pelmora {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The byte length of the sequence that `lead` begins; 1 for a stray byte, which is then dropped by the caller.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The characters of `utf8` that a one-line field accepts, whole sequences only.
std::string Printable(std::string_view utf8) {
    std::string kept;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = SequenceLength(lead);
        // A sequence cut off by the end fails the first test; a stray byte of 0x80 or above has
        // length 1 and fails the second.
        bool whole = at + length <= utf8.size() && (lead < 0x80 || length > 1);
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = IsContinuation(static_cast<unsigned char>(utf8[at + i]));
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (whole && !control) kept.append(utf8.substr(at, length));
        // After a bad sequence just its lead is skipped, so the bytes behind it are judged anew:
        // C3 41 loses the C3 and keeps the A.
        at += whole ? length : 1;
    }
    return kept;
}

// The first `count` characters of `utf8`.
std::string_view FirstCharacters(std::string_view utf8, int count) {
    std::size_t at = 0;
    for (int taken = 0; at < utf8.size() && taken < count; ++taken) {
        at += SequenceLength(static_cast<unsigned char>(utf8[at]));
    }
    return utf8.substr(0, std::min(at, utf8.size()));
}

}  // namespace

int TextEditing::CountCharacters(std::string_view utf8) {
    int count = 0;
    for (const char byte : utf8) count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

void TextEditing::SetText(std::string_view value) {
    text = Printable(value);
    if (characterLimit > 0) text = std::string(FirstCharacters(text, characterLimit));
    caret = text.size();
}

int TextEditing::CaretCharacter() const {
    return CountCharacters(std::string_view(text).substr(0, caret));
}

bool TextEditing::Insert(std::string_view typed) {
    const std::string printable = Printable(typed);
    std::string_view accepted = printable;
    // With a limit of 10 and 8 characters present, two more get in. The max covers a limit lowered
    // below the present length, where the difference is negative.
    if (characterLimit > 0) accepted = FirstCharacters(accepted, std::max(0, characterLimit - CountCharacters(text)));
    if (accepted.empty()) return false;
    text.insert(caret, accepted);
    caret += accepted.size();
    return true;
}

bool TextEditing::Backspace() {
    if (caret == 0) return false;
    const std::size_t end = caret;
    MoveLeft();
    text.erase(caret, end - caret);
    return true;
}

bool TextEditing::DeleteForward() {
    if (caret == text.size()) return false;
    const std::size_t start = caret;
    MoveRight();
    text.erase(start, caret - start);
    // MoveRight was used to find the end of the character, so the caret has to go back.
    caret = start;
    return true;
}

void TextEditing::MoveLeft() {
    while (caret > 0) {
        --caret;
        if (!IsContinuation(static_cast<unsigned char>(text[caret]))) break;
    }
}

void TextEditing::MoveRight() {
    if (caret < text.size())
        caret = std::min(text.size(), caret + SequenceLength(static_cast<unsigned char>(text[caret])));
}

}  // namespace Pelmora
