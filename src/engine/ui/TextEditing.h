#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Pelmora {

// One line of text being typed, with its caret. Lengths count characters (code points), not bytes, and the caret
// always stands between two characters.
class TextEditing {
public:
    // 0 means no limit.
    int characterLimit = 0;

    const std::string& Text() const { return text; }

    // Cuts what lies beyond the limit and puts the caret at the end.
    void SetText(std::string_view value);

    // Byte offset of the caret in Text().
    std::size_t Caret() const { return caret; }
    int CaretCharacter() const;

    // Inserts what fits of `typed` at the caret, without line breaks or other control characters. False if nothing did.
    bool Insert(std::string_view typed);
    bool Backspace();
    bool DeleteForward();
    void MoveLeft();
    void MoveRight();
    void MoveHome() { caret = 0; }
    void MoveEnd() { caret = text.size(); }

    static int CountCharacters(std::string_view utf8);

private:
    std::string text;
    std::size_t caret = 0;
};

}  // namespace Pelmora
