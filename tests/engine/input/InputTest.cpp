/*
 * Feeds raw pointer, key, text and wheel events and checks what the game can read from them frame
 * by frame. Fed events wait until RunFrames starts the next frame, which turns them into the state
 * that Input reports. A capture then hides that state from the normal queries but not from the raw
 * ones. Checks therefore follow a RunFrames call, except where a test shows that a change needs
 * none.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using InputTest = EngineTest;

// What the game saw of the finger in one frame.
struct Seen {
    bool held;
    bool pressed;
    bool released;
    bool operator==(const Seen&) const = default;
};

Seen SeenNow() {
    const auto pointer = Input::Pointer();
    return {pointer.held, pointer.pressed, pointer.released};
}

TEST_F(InputTest, AQuickTapIsDownInOneFrameAndUpInTheNext) {
    InputFeed::PointerDown({10, 20});
    InputFeed::PointerMove({11, 21});
    InputFeed::PointerUp({12, 22});
    InputFeed::PointerDown({30, 40});
    EXPECT_EQ(SeenNow(), (Seen{false, false, false}));  // nothing before the next frame

    // One frame never takes in both a press and the release after it, or the game would miss the
    // tap. The first frame ends before the release, the second before the next press, the third
    // takes that press, and the fourth has no event left and just stays held.
    const std::vector<Seen> expected = {
        {true, true, false}, {false, false, true}, {true, true, false}, {true, false, false}};
    for (const auto& seen : expected) {
        RunFrames(1);
        EXPECT_EQ(SeenNow(), seen) << Time::FrameCount();
    }
    EXPECT_EQ(Input::Pointer().position, Vec2(30, 40));

    // A release takes the position it was made at.
    InputFeed::PointerUp({50, 60});
    RunFrames(1);
    EXPECT_EQ(SeenNow(), (Seen{false, false, true}));
    EXPECT_EQ(Input::Pointer().position, Vec2(50, 60));
}

TEST_F(InputTest, KeysTextAndTheWheelLastOneFrame) {
    InputFeed::KeyDown(Key::Escape);
    InputFeed::Text("hé");
    InputFeed::Text("!");
    InputFeed::Wheel(1.5f);
    InputFeed::Wheel(-0.5f);
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
    EXPECT_FALSE(Input::WasPressed(Key::Return));
    EXPECT_EQ(Input::TypedText(), "hé!");
    // Wheel steps within a frame add up: 1.5 - 0.5 = 1.
    EXPECT_FLOAT_EQ(Input::Pointer().wheel, 1);

    RunFrames(1);
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_FLOAT_EQ(Input::Pointer().wheel, 0);
}

TEST_F(InputTest, ACaptureHidesTheInputFromTheGameUntilItsOwnerLetsGo) {
    // A unique_ptr lets the test destroy this owner while its capture is still in force.
    auto dialog = std::make_unique<Tracked>();
    const auto other = std::make_unique<Tracked>();
    Input::Capture(*dialog);
    Input::Capture(*other);
    InputFeed::PointerDown({5, 5});
    InputFeed::KeyDown(Key::Return);
    RunFrames(1);
    EXPECT_EQ(SeenNow(), (Seen{false, false, false}));
    EXPECT_FALSE(Input::WasPressed(Key::Return));
    EXPECT_TRUE(Input::RawPointer().pressed);
    EXPECT_TRUE(Input::WasPressedRaw(Key::Return));

    // Letting go ends only the caller's own capture, so captures by several owners may overlap.
    Input::ReleaseCapture(*other);
    EXPECT_FALSE(Input::Pointer().held);  // the dialog still holds it
    dialog.reset();                       // and ends without letting go
    // No frame has run since the owner ended, so the capture is judged at the time of the query
    // and the input already taken in shows through at once.
    EXPECT_TRUE(Input::Pointer().held);
    EXPECT_TRUE(Input::WasPressed(Key::Return));
}

TEST_F(InputTest, DeveloperKeysNeedTheDeveloperOptionAndNoTextBeingTyped) {
    struct Case {
        bool developer;
        bool typing;
        bool seen;
    };
    for (const auto c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        auto options = Options();
        options.developer = c.developer;
        // A fresh start for each case applies the developer option and keeps the key of the
        // previous case from counting.
        Restart(options);
        Input::SetTextInputActive(c.typing);
        InputFeed::KeyDown(Key::M);
        RunFrames(1);
        EXPECT_EQ(Input::WasDeveloperKeyPressed(Key::M), c.seen) << c.developer << c.typing;
        // The ordinary query sees the key in all three cases, so only the developer query depends
        // on the option and on typing.
        EXPECT_TRUE(Input::WasPressed(Key::M));
    }
}

}  // namespace
}  // namespace Pelmora
