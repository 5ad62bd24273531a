/*
 * Exercises the toolkit's small widgets: fill and progress bars, a centring row, a switch and the
 * language entries. Most tests build one widget on a bare canvas, set its references by hand and
 * compare what it shows with the value given. The language test uses the navigator fixture
 * instead, because choosing an entry also closes a popup.
 */
#include "NavigatorFixture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/UIButtonToggle.h"
#include "ui/toolkit/UIFillBar.h"
#include "ui/toolkit/UIHorizontalGroup.h"
#include "ui/toolkit/UILanguage.h"

namespace Pelmora::TamblinUi {
namespace {

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        canvas = &SceneObject::CreateRect("Canvas");
        canvas->Add<Canvas>();
    }

    SceneObject* canvas = nullptr;
};

TEST_F(WidgetsTest, AProgressBarTellsWhenItIsPushedPastItsEnd) {
    SceneObject& object = SceneObject::CreateRect("Bar", canvas);
    auto& bar = object.Add<UIProgressBar>();
    bar.slider = &object.Add<Slider>();
    int completions = 0;
    // The counter is never reset, so the expected completions in the table are running totals.
    bar.onProgressComplete.Subscribe([&] { ++completions; });
    bar.SetCurrentValue(0.4f);
    RunFrames();
    EXPECT_FLOAT_EQ(bar.slider->Value(), 0.4f);  // its first frame keeps the value

    // Each case holds the value, the completions so far and the slider's position. Reaching 1
    // exactly raises nothing, 1.2 raises the first event, 0.5 adds none and 3 raises the second.
    const std::tuple<float, int, float> cases[] = {{1, 0, 1}, {1.2f, 1, 1}, {0.5f, 1, 0.5f}, {3, 2, 1}};
    for (const auto& [value, expectedCompletions, shown] : cases) {
        bar.SetCurrentValue(value);
        EXPECT_EQ(completions, expectedCompletions) << value;
        EXPECT_FLOAT_EQ(bar.slider->Value(), shown) << value;
        // The bar keeps the value it was given, even 1.2 or 3, while the slider stops at 1.
        EXPECT_FLOAT_EQ(bar.CurrentValue(), value);
    }

    // A plain fill bar starts empty.
    SceneObject& plain = SceneObject::CreateRect("Fill", canvas);
    auto& fill = plain.Add<UIFillBar>();
    fill.slider = &plain.Add<Slider>();
    // Set before the first frame, this value is lost: the plain bar resets to 0 there, unlike the
    // progress bar above.
    fill.SetCurrentValue(0.7f);
    RunFrames();
    EXPECT_FLOAT_EQ(fill.CurrentValue(), 0);
}

TEST_F(WidgetsTest, ARowCentresItsActiveChildrenAndFitsItsWidth) {
    SceneObject& row = SceneObject::CreateRect("Row", canvas);
    auto& group = row.Add<UIHorizontalGroup>();
    std::vector<SceneObject*> children;
    for (int k = 0; k < 4; ++k) {
        children.push_back(&SceneObject::CreateRect("Child " + std::to_string(k), &row));
        children.back()->GetRect().SetSizeDelta({60, 60});
    }
    // An inactive child takes no place in the row, so three children of 60 are laid out.
    children[1]->SetActive(false);
    group.SetPositions();
    // Centres are 80 apart, a width of 60 plus a gap of 20, and lie evenly around 0.
    EXPECT_FLOAT_EQ(children[0]->GetRect().LocalPosition().x, -80);
    EXPECT_FLOAT_EQ(children[2]->GetRect().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(children[3]->GetRect().LocalPosition().x, 80);
    // Three widths and two gaps: 3 * 60 + 2 * 20 = 220.
    EXPECT_FLOAT_EQ(row.GetRect().Size().x, 220);  // from -110 to +110

    children[3]->SetActive(false);
    // With two children left, the same step of 80 puts them at -40 and 40.
    group.SetPositions();
    EXPECT_FLOAT_EQ(children[0]->GetRect().LocalPosition().x, -40);
    EXPECT_FLOAT_EQ(children[2]->GetRect().LocalPosition().x, 40);
}

TEST_F(WidgetsTest, ASwitchThumbPopsOrSlides) {
    SceneObject& object = SceneObject::CreateRect("Switch", canvas);
    auto& thumb = SceneObject::CreateRect("Thumb", &object).Add<Image>();
    UIButtonToggle* toggle = nullptr;
    {
        // The thumb has to be assigned before this scope closes, since the hidden state is checked
        // right after it with no frame in between.
        Construction together;
        toggle = &object.Add<UIButtonToggle>();
        toggle->imageThumb = &thumb;
    }
    EXPECT_FLOAT_EQ(thumb.GetTransform().LocalScale().x, 0);  // a centred thumb starts hidden
    // The argument says whether to skip the animation: false needs time to pass, while true takes
    // effect inside the call.
    toggle->Activate(false);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(thumb.GetTransform().LocalScale().x, 1);
    toggle->Deactivate(true);
    EXPECT_FLOAT_EQ(thumb.GetTransform().LocalScale().x, 0);

    toggle->currentAnimationType = UIButtonToggle::AnimationType::Slide;
    // This is the position for off. On is its mirror image, so the thumb slides from -30 to 30.
    toggle->slideInitialHorizPos = -30;
    toggle->Activate(false);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(thumb.GetTransform().LocalPosition().x, 30);
    // The animated colour is compared as hexadecimal text, which rounds each channel to a byte and
    // so tolerates small float differences. The immediate change below is compared exactly.
    EXPECT_EQ(Extensions::ColorToHex(thumb.color), Extensions::ColorToHex(ProjectConstants::colorToggleSlideOn));
    toggle->Deactivate(true);
    EXPECT_FLOAT_EQ(thumb.GetTransform().LocalPosition().x, -30);
    EXPECT_EQ(thumb.color, ProjectConstants::colorToggleSlideOff);
}

TEST_F(NavigatorTest, LanguageEntriesSwitchTheGameAndRecolourTogether) {
    // The language is set before the entries are prepared, because Setup colours each one by
    // whether it is current.
    Localization::Start("en-US");
    std::vector<UILanguage*> entries;
    {
        Construction together;
        for (const char* name : {"English", "German"}) {
            SceneObject& object = SceneObject::CreateRect(name);
            auto& entry = object.Add<UILanguage>();
            entry.buttonLanguage = &object.Add<Button>();
            entry.textLanguageCode = &SceneObject::CreateRect("Code", &object).Add<Text>();
            entry.textLanguageNameNative = &SceneObject::CreateRect("Native", &object).Add<Text>();
            entries.push_back(&entry);
        }
    }
    entries[0]->Setup("English");
    entries[1]->Setup("German");
    EXPECT_EQ(entries[1]->textLanguageNameNative->GetText(), "Deutsch");
    EXPECT_EQ(entries[1]->textLanguageCode->GetText(), "de");
    // Gold marks the current language and white the others.
    EXPECT_EQ(entries[0]->textLanguageCode->color, ProjectConstants::colorGold);
    EXPECT_EQ(entries[1]->textLanguageCode->color, Colors::white);

    // Chosen from the open language list, which it closes.
    Navigator().ChangeScreen(Screen::Game);
    Settle();
    // The game screen is entered first, since a popup asked for on the intro would only be kept
    // for later.
    Navigator().ShowPopup(Popup::LanguageSelection);
    Settle();
    entries[1]->buttonLanguage->onClick.Raise();
    Settle();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    // Only the German entry was pressed, so the English one must have recoloured in response to
    // the change of language.
    EXPECT_EQ(entries[0]->textLanguageCode->color, Colors::white);
    EXPECT_EQ(entries[1]->textLanguageCode->color, ProjectConstants::colorGold);
    EXPECT_EQ(Navigator().currentPopup, Popup::None);

    // The language already current only closes the list.
    Navigator().ShowPopup(Popup::LanguageSelection);
    Settle();
    // Pressing the current entry must still dismiss the popup, even though there is no language to
    // change.
    entries[1]->buttonLanguage->onClick.Raise();
    Settle();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Navigator().currentPopup, Popup::None);
}

}  // namespace
}  // namespace Pelmora::TamblinUi
