#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace Pelmora {
namespace {

class PointerEventsTest : public InterfaceTest {
protected:
    // A button of 300 × 200 units at the canvas's centre that counts its clicks.
    Button& CountingButton(const std::string& name, SceneObject* parent = nullptr) {
        Button& button = Panel(name, {0, 0}, {300, 200}, parent).Add<Button>();
        button.onClick.Subscribe([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerEventsTest, TheTopMostTargetTakesTheTouch) {
    SceneObject& low = Panel("low", {0, 0}, {400, 400});
    SceneObject& high = Panel("high", {100, 0}, {400, 400});
    SceneObject& child = Panel("child", {-150, 0}, {100, 100}, &low);
    RunFrames();
    struct Case {
        Vec2 point;
        SceneObject* expected;
    };
    const Case cases[] = {
        {{-180, 150}, &low},  // only the lower panel is there
        {{0, 0}, &high},      // both are, and the later one draws over the first
        {{-150, 0}, &child},  // the lower panel's child draws over its parent
        {{290, 0}, &high},   {{600, 0}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Interface::ObjectAt(Screen(c.point)), c.expected) << c.point.x;
    }

    // A graphic on an object without a rectangle is left out, and nothing fails.
    SceneObject::Create("misplaced", root).Add<Image>();
    RunFrames();
    EXPECT_EQ(Interface::ObjectAt(Screen({0, 0})), &high);

    // A canvas of a higher sorting order covers both, wherever it stands among the objects.
    SceneObject& popupRoot = SceneObject::CreateRect("Popup");
    popupRoot.Add<Canvas>().sortingOrder = 1;
    SceneObject& popup = Panel("popup", {-150, 0}, {50, 50}, &popupRoot);
    canvas->sortingOrder = 0;
    RunFrames();
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &popup);
    canvas->sortingOrder = 2;
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &child);

    // A canvas switched off hides all it holds, nested ones included.
    SceneObject& nested = SceneObject::CreateRect("nested", &popupRoot);
    nested.Add<Canvas>().overrideSorting = true;
    SceneObject& nestedPanel = Panel("nested panel", {-150, 0}, {50, 50}, &nested);
    nested.Get<Canvas>().sortingOrder = 3;
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &nestedPanel);
    popupRoot.Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &child);
    popupRoot.Get<Canvas>().SetEnabled(true);
    nested.Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &child);

    // A target that does not take touches lets them through; an invisible one still takes them.
    child.Get<Image>().raycastTarget = false;
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &low);
    child.Get<Image>().raycastTarget = true;
    child.Get<Image>().SetAlpha(0);
    EXPECT_EQ(Interface::ObjectAt(Screen({-150, 0})), &child);
    EXPECT_FALSE(Interface::IsVisible(child));
    EXPECT_TRUE(Interface::IsVisible(low));
}

TEST_F(PointerEventsTest, ATapClicksUnlessSomethingCoversTheButton) {
    Button& button = CountingButton("button");
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Interface::IsReachable(button.Object()));

    Tap({200, 0});  // beside it
    EXPECT_EQ(clicks, 1);

    // Switched off, it swallows the tap without clicking.
    button.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button.interactable = true;

    // A panel over it takes the tap; a canvas group that lets touches through makes it transparent again.
    SceneObject& cover = Panel("cover", {0, 0}, {1000, 1000});
    RunFrames();
    EXPECT_FALSE(Interface::IsReachable(button.Object()));
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);

    // A group above the button that is not interactable leaves it unclickable, and one that blocks no touches
    // lets them through to what lies below.
    auto& group = root->Add<CanvasGroup>();
    group.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    group.interactable = true;
    group.blocksRaycasts = false;
    EXPECT_EQ(Interface::ObjectAt(Screen({0, 0})), nullptr);
}

TEST_F(PointerEventsTest, PressingAndReleasingOffTheButtonDoesNotClick) {
    CountingButton("button");
    RunFrames();
    Drag({0, 0}, {400, 0}, 3);
    Drag({400, 0}, {0, 0}, 3);
    EXPECT_EQ(clicks, 0);
    // Wandering a little within it is still a tap.
    Drag({0, 0}, {10, 5}, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, DraggingAButtonInsideAScrollViewScrollsInstead) {
    SceneObject& view = Panel("view", {0, 0}, {600, 800});
    view.Add<Mask>();
    SceneObject& content = SceneObject::CreateRect("content", &view);
    content.GetRect().SetAnchors({0, 1}, {1, 1});
    content.GetRect().SetPivot({0.5f, 1});
    content.GetRect().SetSizeDelta({0, 3000});
    auto& scroll = view.Add<ScrollRect>();
    scroll.content = content.GetRect();
    scroll.horizontal = false;
    SceneObject& item = Panel("item", {0, -400}, {300, 200}, &content);
    item.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});  // its middle at the view's
    item.Add<Button>().onClick.Subscribe([this] { ++clicks; });
    RunFrames();

    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    Drag({0, 0}, {0, 300}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content.GetRect().AnchoredPosition().y, 250);
    EXPECT_EQ(Interface::ObjectAt(Screen({0, 0})), &view);  // the item has moved out from under the finger

    // Clipped to the view: what has scrolled out of it is neither seen nor touched.
    scroll.SetNormalizedPosition({0, 1});
    RunFrames();
    item.GetRect().SetAnchoredPosition({0, -1400});
    RunFrames();
    EXPECT_FALSE(Interface::IsVisible(item));
    EXPECT_NE(Interface::ObjectAt(Interface::ScreenCenter(item)), &item);
}

TEST_F(PointerEventsTest, AToggleTurnsOverWithEachTap) {
    SceneObject& box = Panel("box", {0, 0}, {200, 200});
    SceneObject& check = Panel("check", {0, 0}, {100, 100}, &box);
    auto& toggle = box.Add<Toggle>();
    toggle.graphic = &check.Get<Image>();
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe([&changes](bool on) { changes.push_back(on); });
    RunFrames();
    EXPECT_FALSE(Interface::IsVisible(check));
    Tap({0, 0});
    Tap({0, 0});
    toggle.SetIsOn(true, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
    RunFrames();
    EXPECT_TRUE(Interface::IsVisible(check));
}

}  // namespace
}  // namespace Pelmora
