/*
 * Drives a TextEditing object directly, with no interface around it. The first test types each
 * case into a fresh object; the second carries one object through a chain of edits, so each
 * expected text there depends on the steps before it. Text is UTF-8, while limits and caret steps
 * count whole characters.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextEditing.h"

namespace Pelmora {
namespace {

TEST(TextEditing, TypingStopsAtTheCharacterLimit) {
    struct Case {
        const char* typed;
        int limit;
        const char* text;
    };
    // A limit of 0 means no limit, so the first case goes in whole.
    const Case cases[] = {
        {"Pelmora", 0, "Pelmora"},
        {"SeventeenLetters!", 16, "SeventeenLetters"},
        {"Jürgen Groß-Müller", 16, "Jürgen Groß-Müll"},  // characters are counted, not bytes
        {"a\nb\tc\x7f", 16, "abc"},                      // one line, no control characters
        {"ok\xff\xc3", 16, "ok"},                        // broken sequences are dropped
        {"😀😀😀", 2, "😀😀"},
    };
    for (const Case& c : cases) {
        TextEditing editing;
        editing.characterLimit = c.limit;
        editing.Insert(c.typed);
        EXPECT_EQ(editing.Text(), c.text) << c.typed;
        // The caret is a byte offset: after two emoji of four bytes it stands at 8, not 2.
        EXPECT_EQ(editing.Caret(), editing.Text().size());
    }
}

TEST(TextEditing, TheCaretMovesAndDeletesWholeCharacters) {
    TextEditing editing;
    editing.characterLimit = 6;
    editing.SetText("Grüße");
    // SetText leaves the caret at the end, so two steps left lead from character 5 to 3.
    editing.MoveLeft();
    editing.MoveLeft();  // before "ß"
    EXPECT_EQ(editing.CaretCharacter(), 3);
    EXPECT_TRUE(editing.Backspace());  // removes "ü"
    EXPECT_EQ(editing.Text(), "Grße");
    EXPECT_TRUE(editing.DeleteForward());  // removes "ß"
    EXPECT_EQ(editing.Text(), "Gre");
    EXPECT_TRUE(editing.Insert("öße!"));  // only three more fit
    EXPECT_EQ(editing.Text(), "Größee");
    EXPECT_FALSE(editing.Insert("x"));
    editing.MoveHome();
    EXPECT_FALSE(editing.Backspace());
    editing.MoveEnd();
    EXPECT_FALSE(editing.DeleteForward());
    editing.SetText("far too long for six");
    EXPECT_EQ(editing.Text(), "far to");
}

}  // namespace
}  // namespace Pelmora
