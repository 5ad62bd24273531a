/*
 * Follows a toast message through its entry, its stay and its exit, and through replacement by a
 * second message. The fixture wires a notification controller by hand to a container, a gradient
 * and a text, and the tests then step time and read visibility, colour and position at chosen
 * moments.
 */
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora::TamblinUi {
namespace {

class ToastTest : public EngineTest {
protected:
    ToastTest() {
        {
            // The controller's references are set before the scope closes, so it never runs a
            // frame without them.
            Construction together;
            SceneObject& canvas = SceneObject::CreateRect("Canvas");
            canvas.Add<Canvas>();
            toast = &canvas.Add<UINotificationController>();
            SceneObject& container = SceneObject::CreateRect("Notification", &canvas);
            toast->containerNotificationMsg = &container.GetRect();
            toast->gradientNotificationMsg = &container.Add<Gradient>();
            toast->textNotificationMsg = &SceneObject::CreateRect("Message", &container).Add<Text>();
        }
        RunFrames();
    }

    bool Showing() const { return toast->containerNotificationMsg->Object().IsActiveSelf(); }
    const Text& Message() const { return *toast->textNotificationMsg; }

    UINotificationController* toast = nullptr;
};

TEST_F(ToastTest, AToastSlidesInStaysAndLeavesInUpperCase) {
    EXPECT_FALSE(Showing());
    // In Turkish the small dotted i becomes a dotted capital, which shows that the upper-casing
    // follows the current culture.
    Culture::SetCurrent("tr-TR");
    toast->ShowNotificationMsg("Nickname is changed", 0.75f);
    // By 0.3 seconds the entry is over: the text is opaque and at its resting height of 0.
    RunSeconds(0.3f);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Message().GetText(), "NİCKNAME İS CHANGED");
    EXPECT_FLOAT_EQ(Message().color.a, 1);
    EXPECT_FLOAT_EQ(Message().GetRect().AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(toast->gradientNotificationMsg->intensity, 0.5f);

    // The whole run is the 0.75 seconds asked for plus 0.4 for entry and exit, so 1.15. The toast
    // is still active at 1.1 and gone at 1.2.
    RunSeconds(0.8f);  // 1.1 s in: leaving
    EXPECT_TRUE(Showing());
    RunSeconds(0.1f);  // 1.15 s in all
    EXPECT_FALSE(Showing());
    EXPECT_FLOAT_EQ(Message().color.a, 0);
    EXPECT_FLOAT_EQ(Message().GetRect().AnchoredPosition().y, 200);
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndLastsItsFullTime) {
    // Left alone, this message would last well beyond the second request.
    toast->ShowNotificationMsg("first", 2);
    RunSeconds(1);
    toast->ShowNotificationMsg("second", 0.75f);
    EXPECT_FALSE(Showing());  // the first is gone at once
    // The text is transparent again, so the new message begins its entry from the start.
    EXPECT_FLOAT_EQ(Message().color.a, 0);
    // Time counts from the second request: 1.1 seconds is just before its end and 1.2 just after,
    // so nothing left over from the first may cut it short.
    RunSeconds(1.1f);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Message().GetText(), "SECOND");
    RunSeconds(0.1f);
    EXPECT_FALSE(Showing());
}

}  // namespace
}  // namespace Pelmora::TamblinUi
