#include "InterfaceFixture.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace Pelmora {
namespace {

// A vertical list: a view of 600 × 800 units over a content 3000 tall, its top at the view's top.
class ScrollRectTest : public InterfaceTest {
protected:
    ScrollRectTest() {
        SceneObject& view = Panel("view", {0, 0}, {600, 800});
        view.Add<Mask>();
        SceneObject& list = SceneObject::CreateRect("content", &view);
        list.GetRect().SetAnchors({0, 1}, {1, 1});
        list.GetRect().SetPivot({0.5f, 1});
        list.GetRect().SetSizeDelta({0, 3000});
        content = &list.GetRect();
        scroll = &view.Add<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        RunFrames();
    }

    float Top() const { return content->AnchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, AFlungListGlidesOnSlowsDownAndStopsAtItsEnd) {
    Drag({0, -300}, {0, 300}, 6);  // 600 units in a tenth of a second
    const float released = Top();
    EXPECT_NEAR(released, 600, 60);
    EXPECT_GT(scroll->Velocity().y, 3000);

    RunFrames(6);
    const float speedLater = scroll->Velocity().y;
    EXPECT_GT(Top(), released + 200);
    EXPECT_LT(speedLater, 6000);

    RunSeconds(5);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    EXPECT_NEAR(Top(), 2200, 1);  // its bottom at the view's bottom
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f);

    // Touching a gliding list stops it.
    scroll->SetVerticalNormalizedPosition(1);
    Drag({0, -300}, {0, 300}, 6);
    RunFrames(2);
    InputFeed::PointerDown(Screen({0, 0}));
    RunFrames();
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    InputFeed::PointerUp(Screen({0, 0}));
    RunFrames();
}

TEST_F(ScrollRectTest, PulledPastItsEndTheListStretchesAndSpringsBack) {
    InputFeed::PointerDown(Screen({0, 0}));
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
        InputFeed::PointerMove(Screen({0, -40.0f * float(step)}));
        RunFrames();
    }
    // 400 units of pull show as less, ever less for each further unit.
    const float stretched = Top();
    EXPECT_LT(stretched, -100);
    EXPECT_GT(stretched, -400);
    InputFeed::PointerUp(Screen({0, -400}));
    RunSeconds(0.5f);
    EXPECT_NEAR(Top(), 0, 1);

    // Clamped, it stops at its end however hard it is pulled.
    scroll->motion.movement = MovementType::Clamped;
    Drag({0, 0}, {0, -400}, 10);
    EXPECT_NEAR(Top(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByNotchesWithinTheEnds) {
    InputFeed::PointerMove(Screen({0, 0}));
    InputFeed::Wheel(-2);  // towards the player: further down the list
    RunFrames();
    EXPECT_FLOAT_EQ(Top(), 2 * scroll->scrollSensitivity);
    InputFeed::Wheel(5);
    RunFrames();
    EXPECT_FLOAT_EQ(Top(), 0);

    // Beside the view the wheel does nothing.
    InputFeed::PointerMove(Screen({500, 0}));
    InputFeed::Wheel(-2);
    RunFrames();
    EXPECT_FLOAT_EQ(Top(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionsNameTheEnds) {
    std::vector<Vec2> reported;
    scroll->onValueChanged.Subscribe([&reported](Vec2 position) { reported.push_back(position); });
    struct Case {
        float normalized;
        float top;
    };
    for (const Case c : {Case{0, 2200}, Case{0.5f, 1100}, Case{0.25f, 1650}, Case{1, 0}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(Top(), c.top);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
        RunFrames();
    }
    EXPECT_EQ(reported.size(), 4u);

    // A content shorter than its view stays at the top.
    content->SetSizeDelta({0, 500});
    scroll->SetVerticalNormalizedPosition(0);
    RunSeconds(1);
    EXPECT_NEAR(Top(), 0, 1);
}

TEST_F(ScrollRectTest, AnItemOutOfSightIsBroughtIntoViewAsLittleAsNeeded) {
    SceneObject& item = SceneObject::CreateRect("item", &content->Object());
    item.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    item.GetRect().SetSizeDelta({300, 200});
    struct Case {
        float itemY;  // of its middle, from the content's top
        float top;    // the content's top afterwards
    };
    const Case cases[] = {
        {-1500, 1500 + 100 - 800},  // below the view: its bottom comes up to the view's bottom
        {-200, 100},                // above the view: its top goes down to the view's top
        {-500, 100},                // already in view: nothing moves
        {-2950, 2200},              // past the end: the content stops at its end
    };
    for (const Case& c : cases) {
        item.GetRect().SetAnchoredPosition({0, c.itemY});
        Interface::ScrollIntoView(item);
        EXPECT_FLOAT_EQ(Top(), c.top) << c.itemY;
    }
}

}  // namespace
}  // namespace Pelmora
