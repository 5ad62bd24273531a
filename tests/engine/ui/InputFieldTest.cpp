/*
 * Drives a text field through simulated taps, typed text and key presses, then checks what it
 * holds, what the screen shows and which events it sends. The fixture builds one field with its
 * text and its hint, and gathers the values of the two events in lists that the tests compare.
 * Input goes to the engine and not to the field itself, so a test has to tap the field before its
 * typing can arrive there.
 */
#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"

namespace Pelmora {
namespace {

class InputFieldTest : public InterfaceTest {
protected:
    InputFieldTest() {
        SceneObject& object = Panel("nickname", {0, 0}, {800, 160});
        SceneObject& textObject = SceneObject::CreateRect("text", &object);
        textObject.GetRect().SetSizeDelta({760, 140});
        text = &textObject.Add<Text>();
        SceneObject& hintObject = SceneObject::CreateRect("hint", &object);
        hintObject.GetRect().SetSizeDelta({760, 140});
        auto& hint = hintObject.Add<Text>();
        hint.SetText("Your name");
        field = &object.Add<InputField>();
        field->textComponent = text;
        field->placeholder = &hint;
        field->SetCharacterLimit(16);
        field->onValueChanged.Subscribe([this](const std::string& value) { changes.push_back(value); });
        field->onEndEdit.Subscribe([this](const std::string& value) { ended.push_back(value); });
        Panel("elsewhere", {0, -600}, {300, 300});
        RunFrames();
    }
    // The engine ends first: a field that still has the focus reports the end of its editing to the lists below.
    ~InputFieldTest() override { Quit(); }

    void Type(const std::string& typed) {
        InputFeed::Text(typed);
        RunFrames();
    }
    // Frames run after each key, so one press has taken effect before the next is fed.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        RunFrames();
    }

    Text* text = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAndStopsAtTheLimit) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(Interface::VisibleTexts(), std::vector<std::string>{"Your name"});

    Tap({0, 0});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputActive());
    Type("Speedy");
    Type(" Gonzales the Third");
    // Six characters are in already, so only the first ten of the second text, up to the space
    // after "Gonzales", fit under the limit of 16. The rest is dropped.
    EXPECT_EQ(field->GetText(), "Speedy Gonzales ");
    EXPECT_EQ(text->GetText(), "Speedy Gonzales ");
    Press(Key::Backspace);
    Press(Key::Left);
    Press(Key::Backspace);
    Type("Z");
    // The first backspace takes the closing space, Left steps before the "s", the second backspace
    // takes the "e", and the Z goes in at that place.
    EXPECT_EQ(field->GetText(), "Speedy GonzalZs");
    // Two typed texts, two backspaces and the Z report once each. Moving the caret and typing
    // without the focus report nothing.
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(Interface::VisibleTexts(), std::vector<std::string>{"Speedy GonzalZs"});

    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(ended, std::vector<std::string>{"Speedy GonzalZs"});
}

TEST_F(InputFieldTest, TypedTagsShowAsTypedAndAreNeverMarkup) {
    Tap({0, 0});
    for (const std::string typed : {"<color=red>Ace", "<size=300>A", "<sprite=0>"}) {
        field->SetText("");
        Type(typed);
        EXPECT_EQ(Interface::VisibleTexts(), std::vector<std::string>{typed});
        const TextLayout& layout = text->Layout();
        // Brackets count like other characters, 14 in the first text. The texts are ASCII and
        // shorter than the limit of 16, so bytes equal characters and nothing is cut.
        EXPECT_EQ(layout.characterCount, int(typed.size())) << typed;
        EXPECT_TRUE(layout.sprites.empty()) << typed;
        EXPECT_LT(layout.fontSize, 100) << typed;
    }
    // Text set apart from typing is still marked up.
    Panel("title", {0, 400}, {800, 160}).Add<Text>().SetText("<color=red>Ace</color>");
    RunFrames();
    // The field still holds the last text of the loop, so it is listed beside the title.
    EXPECT_EQ(Interface::VisibleTexts(), (std::vector<std::string>{"<sprite=0>", "Ace"}));
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditingAndTheCaretFollowsTheText) {
    Tap({0, 0});
    RunFrames();
    SceneObject* caret = text->Object().FindBelow("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(Interface::IsVisible(*caret));
    // The caret's place before any text, against which its movement is measured.
    const float emptyX = Interface::ScreenCenter(*caret).x;
    Type("Ace");
    RunFrames();
    EXPECT_GT(Interface::ScreenCenter(*caret).x, emptyX + 10);

    Tap({0, -600});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ace"});
    EXPECT_FALSE(Interface::IsVisible(*caret));

    // Switched off, it takes no focus.
    field->interactable = false;
    Tap({0, 0});
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace Pelmora
