/*
 * Builds a complete screen from JSON text, then uses it through taps and component calls to show
 * that the names, references and numbers in the text reached the live objects. The first test
 * follows a button, a slider and a scrolling list from the text to their behaviour; the second
 * feeds in small faulty texts and expects a DataError. Both register the engine's types before
 * they build, since the text refers to components by name.
 */
#include "InterfaceFixture.h"
#include "engine/EngineTypes.h"
#include "engine/io/DataNode.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Pelmora {
namespace {

// A screen as a layout file describes it, with the interface's components named in it.
constexpr std::string_view screen = R"({
  "name": "Screen", "rect": {"size": [1440, 2560]},
  "Canvas": {"sortingOrder": 3},
  "children": [
    {"name": "buttonPlay", "rect": {"position": [0, -800], "size": [600, 200]},
     "Image": {"color": "#FE5E33", "cornerRadius": 100, "borderWidth": 8},
     "Button": {"targetGraphic": ".", "pressedColor": "#C8C8C8"},
     "children": [{"name": "label", "rect": {"stretch": 0},
                   "Text": {"text": "<color=#FFEA00>PLAY</color>", "fontSize": 90, "outlineWidth": 0.1, "raycastTarget": false}}]},
    {"name": "bar", "rect": {"position": [0, 0], "size": [800, 60]},
     "Image": {"color": "#333333"}, "Slider": {"fillRect": "fill", "maxValue": 1, "interactable": false},
     "children": [{"name": "fill", "rect": {"stretch": 0}, "Image": {"color": "#9AFF00"}}]},
    {"name": "list", "rect": {"position": [0, 600], "size": [1000, 800]},
     "Image": {}, "Mask": {}, "ScrollRect": {"content": "rows", "horizontal": false, "movementType": "Clamped"},
     "children": [{"name": "rows", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [1000, 100]},
                   "VerticalLayoutGroup": {"spacing": 20, "padding": [0, 0, 10, 10], "childControlWidth": true,
                                           "childForceExpandWidth": true},
                   "ContentSizeFitter": {"verticalFit": "PreferredSize"},
                   "children": [{"name": "row", "rect": {"size": [0, 300]}, "Image": {}},
                                {"name": "row", "rect": {"size": [0, 300]}, "Image": {}},
                                {"name": "row", "rect": {"size": [0, 300]}, "Image": {}}]}]}
  ]
})";

using LayoutFileTest = InterfaceTest;

TEST_F(LayoutFileTest, AScreenFromALayoutFileWorks) {
    RegisterEngineTypes();
    SceneObject& built = Layout::Build(DataNode::Parse(screen, "screen.json"));
    RunFrames();
    EXPECT_EQ(built.Get<Canvas>().sortingOrder, 3);

    SceneObject& play = *built.FindBelow("buttonPlay");
    auto& button = play.Get<Button>();
    // The "." in the text stands for the object that holds the button, so the reference leads to
    // the image beside it.
    EXPECT_EQ(button.targetGraphic, &play.Get<Image>());
    int clicks = 0;
    button.onClick.Subscribe([&clicks] { ++clicks; });
    Tap({0, -800});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Interface::ObjectAt(Screen({0, -800})), &play);  // the label lets touches through
    // The label is listed without its colour tags, as "PLAY" alone.
    const auto texts = Interface::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PLAY"), texts.end());

    // The bar shows its value by its fill, and an inert bar ignores the finger.
    auto& bar = built.FindBelow("bar")->Get<Slider>();
    bar.SetValue(1.2f);
    // A value above the maxValue of 1 is held at 1.
    EXPECT_EQ(bar.Value(), 1);
    bar.SetValue(0.25f);
    // A quarter of the bar's 800 units. The fill is found by its path below the built screen.
    EXPECT_FLOAT_EQ(built.FindBelow("bar/fill")->GetRect().Size().x, 200);
    Tap({300, 0});
    EXPECT_EQ(bar.Value(), 0.25f);
    bar.interactable = true;
    Tap({300, 0});
    // The bar is centred and 800 wide, so its left edge lies at -400 and a tap at 300 falls 700
    // units along it. The tolerance leaves room for the rounding of the screen point.
    EXPECT_NEAR(bar.Value(), 700.0f / 800, 0.01f);

    // The rows stack under the list's top and the content fits them, so the list scrolls by what is hidden.
    SceneObject& rows = *built.FindBelow("rows");
    // The file gives the rows' object a height of 100, which the fitter replaces with 960: three
    // rows, two gaps and the padding above and below.
    EXPECT_EQ(rows.GetRect().Size(), Vec2(1000, 10 + 3 * 300 + 2 * 20 + 10));
    auto& list = built.FindBelow("list")->Get<ScrollRect>();
    list.SetVerticalNormalizedPosition(0);
    // Position 0 is the lower end of the list. The content is anchored and pivoted at its top, so
    // its y tells how far it has moved up: the 160 units that do not fit in the list's 800.
    EXPECT_FLOAT_EQ(rows.GetRect().AnchoredPosition().y, 960 - 800);
}

TEST_F(LayoutFileTest, MistakesNameTheirPlace) {
    RegisterEngineTypes();
    // The texts are all well-formed JSON; what is wrong is an unknown fill method, a picture that
    // does not exist and a misspelt key.
    const auto build = [](std::string_view text) { Layout::Build(DataNode::Parse(text, "broken.json")); };
    EXPECT_THROW(build(R"({"name": "a", "rect": {}, "Image": {"fillMethod": "Spiral"}})"), DataError);
    EXPECT_THROW(build(R"({"name": "a", "rect": {}, "Image": {"sprite": "no/such/picture.png"}})"), DataError);
    EXPECT_THROW(build(R"({"name": "a", "rect": {}, "Button": {"interactible": false}})"), DataError);
}

}  // namespace
}  // namespace Pelmora
