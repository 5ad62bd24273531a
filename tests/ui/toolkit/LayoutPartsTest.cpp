/*
 * Loads the toolkit's layout files one after another under a single canvas and checks that the
 * components and references in them work together. The parts stay in the scene once loaded, so the
 * button and the toast can later be handed to the coin flight.
 */
#include "app/Registry.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/toolkit/BackButtonController.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UICurrencyAnimationController.h"
#include "ui/toolkit/UINotificationController.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora::TamblinUi {
namespace {

// The toolkit's layout parts, built as a screen's layout would use them.
class LayoutPartsTest : public EngineTest {
protected:
    // Registration comes before the first layout is loaded, and the canvas must exist before Part
    // can use it as the parent.
    LayoutPartsTest() {
        RegisterEverything();
        canvas = &SceneObject::CreateRect("Canvas");
        canvas->Add<Canvas>();
        RunFrames();
    }

    // Part("button") loads "ui/toolkit/button.json". Frames run before the part is returned, so a
    // test sees it after its first updates.
    SceneObject& Part(const std::string& name) {
        SceneObject& part = Layout::Load("ui/toolkit/" + name + ".json", canvas);
        RunFrames();
        return part;
    }

    SceneObject* canvas = nullptr;
};

TEST_F(LayoutPartsTest, EachPartIsWiredAndWorks) {
    SceneObject& button = Part("button");
    ASSERT_NE(button.Find<Button>(), nullptr);
    EXPECT_EQ(button.Get<UIButton>().scalePressed, 1.05f);
    EXPECT_NE(button.FindBelow("Label")->Find<Text>(), nullptr);

    SceneObject& toast = Part("toast");
    auto& notification = toast.Get<UINotificationController>();
    // The loaded controller has to publish itself through the static pointer.
    EXPECT_EQ(UINotificationController::instance, &notification);
    EXPECT_FALSE(notification.containerNotificationMsg->Object().IsActiveSelf());
    // The message is put in upper case by the rules of the current culture, so the culture is
    // fixed before the text is compared.
    Culture::SetCurrent("en-US");
    notification.ShowNotificationMsg("Not enough coins", 0.75f);
    // Half a second falls inside the 0.75 seconds asked for, so the message must still be up.
    RunSeconds(0.5f);
    EXPECT_TRUE(notification.containerNotificationMsg->Object().IsActiveSelf());
    EXPECT_EQ(notification.textNotificationMsg->GetText(), "NOT ENOUGH COINS");

    auto& blocker = Part("touch-blocker").Get<UITouchBlocker>();
    // With true the change is complete when the call returns, so the checks run no frames in
    // between.
    blocker.Enable(true);
    EXPECT_TRUE(blocker.Object().IsActiveSelf());
    EXPECT_EQ(BackButtonController::Instance().currentBackState, BackButtonController::BackState::Disabled);
    blocker.Disable(true);
    EXPECT_FALSE(blocker.Object().IsActiveSelf());

    auto& flight = Part("coin-flight").Get<UICurrencyAnimationController>();
    // An assertion that stops the test is needed here, because the next line reads the first
    // element.
    ASSERT_EQ(flight.listSpawnedObjCurrencyCoins.size(), 30u);
    EXPECT_EQ(flight.listSpawnedObjCurrencyCoins[0]->Parent(), &flight.Object());
    int completions = 0;
    flight.StartAnimation(
        CurrencyObject::Coin, false, false, &button, &toast, 0, nullptr, {}, {}, {}, {}, [&] { ++completions; }, true);
    // The flight must be over within 2.5 seconds and report its end once, not once per coin.
    RunSeconds(2.5f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Pelmora::TamblinUi
