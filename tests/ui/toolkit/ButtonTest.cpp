#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/AudioManager.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UIButtonScroll.h"

namespace Pelmora::TamblinUi {
namespace {

// A button of 300 × 150 units in the middle of the screen, with the audio manager's click: a half-second tone, so
// that whether it sounds can be read a frame after the press or release that should play it.
class ButtonTest : public InterfaceTest {
protected:
    ButtonTest() {
        SceneObject& audio = SceneObject::Create("Audio");
        AudioManager& manager = audio.Add<AudioManager>();
        manager.audioSourceUi = &audio.Add<AudioSource>();
        manager.buttonClick = AudioClip::Load("tests/audio/tone-half-second.wav");
        RunFrames();
    }

    // The buttons' handlers count into this fixture, so the engine ends before it does.
    ~ButtonTest() override { Quit(); }

    UIButton& MakeButton(SceneObject* parent = nullptr) {
        SceneObject& object = Panel("button", {0, 0}, {300, 150}, parent);
        object.Add<Button>().onClick.Subscribe([this] { ++clicks; });
        UIButton& button = object.Add<UIButton>();
        RunFrames();
        return button;
    }

    // True when the click started within the last frame; waits for the tone to end first.
    bool ClickSounded() {
        const bool sounded = AudioManager::instance->audioSourceUi->IsPlaying();
        RunSeconds(0.6f);
        return sounded;
    }

    void Press() {
        InputFeed::PointerDown(Screen({0, 0}));
        RunFrames();
    }
    void Release() {
        InputFeed::PointerUp(Screen({0, 0}));
        RunFrames();
    }

    static float ScaleOf(UIButton& button) { return button.GetTransform().LocalScale().x; }

    // Members, as the button's actions may run until the scene goes.
    int clicks = 0;
    int holds = 0;
    int holdEnds = 0;
};

TEST_F(ButtonTest, ATapPressesAndReleasesTheLookWithOneClick) {
    UIButton& button = MakeButton();
    Press();
    EXPECT_TRUE(button.IsButtonDown());
    EXPECT_FALSE(ClickSounded());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.05f);

    Release();
    EXPECT_FALSE(button.IsButtonDown());
    EXPECT_TRUE(ClickSounded());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(clicks, 1);

    // Without its sound, or moved rather than scaled.
    button.playDefaultButtonSfx = false;
    button.tweenType = UIButton::TweenType::Position;
    button.posyPressed = -12;
    Press();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, -12);
    Release();
    EXPECT_FALSE(ClickSounded());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalPosition().y, 0);
}

TEST_F(ButtonTest, AButtonInAListLetsGoWhenTheFingerScrollsAndStaysSilent) {
    SceneObject& view = Panel("view", {0, 0}, {600, 800});
    view.Add<Mask>();
    SceneObject& list = SceneObject::CreateRect("content", &view);
    list.GetRect().SetSizeDelta({600, 3000});
    auto& scroll = view.Add<ScrollRect>();
    scroll.content = &list.GetRect();
    scroll.horizontal = false;
    UIButton& button = MakeButton(&list);
    button.isPartOfScroll = true;
    auto& scrollButton = button.Object().Add<UIButtonScroll>();
    scrollButton.scrollRect = &scroll;
    scrollButton.buttonScale = &button;
    scrollButton.touchArea = button.Object().Find<Graphic>();
    RunFrames();

    const float top = list.GetRect().AnchoredPosition().y;
    Press();
    EXPECT_TRUE(button.IsButtonDown());
    for (int step = 1; step <= 8; ++step) {
        InputFeed::PointerMove(Screen({0, 25.0f * float(step)}));
        RunFrames();
    }
    // Released while the finger is still down, and the touch area no longer takes touches.
    EXPECT_FALSE(button.IsButtonDown());
    EXPECT_FALSE(scrollButton.touchArea->raycastTarget);
    InputFeed::PointerUp(Screen({0, 200}));
    RunFrames();
    EXPECT_FALSE(ClickSounded());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsButtonDown());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_GT(list.GetRect().AnchoredPosition().y, top + 100);  // the list took the drag
    EXPECT_TRUE(scrollButton.touchArea->raycastTarget);         // back on once the drag ended
}

TEST_F(ButtonTest, HoldAndStayKeepsThePressUntilTheNextTap) {
    UIButton& button = MakeButton();
    button.allowHold = button.allowHoldActions = button.allowHoldAndStay = true;
    button.timeToHoldAction = 0.5f;
    button.SetOnHoldStart([this] { ++holds; });
    button.SetOnAutoHoldEnd([this] { ++holdEnds; });

    Press();
    RunSeconds(0.4f);
    EXPECT_EQ(holds, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(holds, 1);
    RunSeconds(0.6f);
    Release();
    EXPECT_FALSE(ClickSounded());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.05f);  // still pressed

    // The next tap ends the hold at its touch, with the release look and a click, and clicks again at its release.
    Press();
    EXPECT_EQ(holdEnds, 1);
    EXPECT_TRUE(ClickSounded());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    Release();
    EXPECT_TRUE(ClickSounded());
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(holdEnds, 1);
}

TEST_F(ButtonTest, AHoldWithoutStayFiresOncePerPressAndDisablingEndsItSilently) {
    UIButton& button = MakeButton();
    button.allowHold = button.allowHoldActions = true;
    button.timeToHoldAction = 0.3f;
    button.SetOnHoldStart([this] { ++holds; });
    button.SetOnAutoHoldEnd([this] { ++holdEnds; });

    Press();
    RunSeconds(2);
    EXPECT_EQ(holds, 1);
    Release();
    EXPECT_TRUE(ClickSounded());

    Press();
    RunSeconds(0.5f);
    EXPECT_EQ(holds, 2);
    button.SetObjectActive(false);
    RunFrames();
    EXPECT_EQ(holdEnds, 1);
    EXPECT_FALSE(ClickSounded());
    EXPECT_FALSE(button.IsButtonDown());
}

}  // namespace
}  // namespace Pelmora::TamblinUi
