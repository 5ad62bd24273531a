/*
 * Drives the desktop privacy popup from both ends: calls go in by class and method name, taps go
 * in through the input feed, and the close comes back as a native message to a listening object.
 * ShowPopup configures the pause before it shows the dialog. The tests then read the open dialog,
 * the time scale, the log and the messages received.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopPrivacyPopup.h"
#include "platform/desktop/ModalDialog.h"
#include "support/EngineTest.h"

namespace Pelmora::Desktop {
namespace {

using Platform::NativeClasses::CallStatic;

// CallStatic finds the popup by this text, so it has to match the name the popup is installed
// under.
constexpr const char* popupClass = "com.fennick.privacy.PrivacyPopup";

// Stands where the game listens for the popup's close.
struct CloseListener : Component, Platform::NativeMessageReceiver {
    std::vector<std::string> messages;
    // Keeps only the method name and drops the argument. The view is copied into a string, so the
    // record does not depend on the caller's buffer.
    void OnNativeMessage(std::string_view method, const std::string&) override { messages.emplace_back(method); }
};

class PrivacyDialogTest : public EngineTest {
protected:
    PrivacyDialogTest() {
        Display::SetSize(540, 960);
        InstallPrivacyPopup();
        // The close message is addressed to an object by name, so this name is part of what is
        // tested.
        listener = &SceneObject::Create("core_default_pp_tos_view").Add<CloseListener>();
    }

    void ShowPopup(bool pause, const std::string& privacyUrl) {
        CallStatic(popupClass, "ConfigureTosAndPrivacyPolicyPopup", {pause});
        // The arguments go by position: title, message, the labels of the two links and of the
        // accept button, then the terms address and the privacy address.
        CallStatic(
            popupClass, "ShowTosAndPrivacyPolicyPopup",
            {std::string("Notice"), std::string("Read and accept."), std::string("Terms"), std::string("Privacy"),
             std::string("Accept"), std::string("https://example.com/terms"), privacyUrl});
        RunFrames(2);
    }

    // Presses and lets go over the middle of the named object, as a finger does.
    void Tap(const std::string& objectName) {
        SceneObject* object = Scenes::Find(objectName);
        // A failed ASSERT leaves only Tap; the calling test goes on.
        ASSERT_TRUE(object) << objectName;
        const Vec2 point = Interface::ScreenCenter(*object);
        InputFeed::PointerDown(point);
        // A frame runs between press and release, so that the interface sees them as two separate
        // steps.
        RunFrames();
        InputFeed::PointerUp(point);
        RunFrames();
    }

    CloseListener* listener = nullptr;
};

TEST_F(PrivacyDialogTest, ShowsTheTextsAndClosesOnlyWhenAccepted) {
    // A local file stands in for the privacy page, to check that such a link is refused.
    ShowPopup(true, "file:///etc/passwd");
    EXPECT_EQ(ModalDialog::OpenKind(), "Privacy");
    const auto texts = Interface::VisibleTexts();
    for (const char* text : {"Notice", "Read and accept.", "Terms", "Privacy", "Accept"}) {
        EXPECT_NE(std::ranges::find(texts, text), texts.end()) << text;
    }
    EXPECT_EQ(Time::Scale(), 0) << "the game pauses while the dialog shows";

    // The links open web pages only; neither they nor a tap beside the panel close the dialog.
    Tap("buttonTermsOfService");
    EXPECT_TRUE(Logged("Would open https://example.com/terms"));
    Tap("buttonPrivacyPolicy");
    EXPECT_TRUE(Logged("Refused to open \"file:///etc/passwd\""));
    // A point in the corner of the 540 by 960 screen belongs to no named object, so it is pressed
    // by hand and not through Tap.
    const Vec2 corner{10, 10};
    InputFeed::PointerDown(corner);
    RunFrames();
    InputFeed::PointerUp(corner);
    RunFrames();
    EXPECT_EQ(ModalDialog::OpenKind(), "Privacy");
    EXPECT_TRUE(listener->messages.empty());

    Tap("buttonAccept");
    RunFrames();
    // Comparing the whole list shows that the close was reported exactly once.
    EXPECT_EQ(listener->messages, std::vector<std::string>{"NativePopupClosed"});
    EXPECT_EQ(ModalDialog::OpenKind(), "None");
    EXPECT_FALSE(Scenes::Find("buttonAccept"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PrivacyDialogTest, LeavesTheGameRunningWhenToldNotToPause) {
    ShowPopup(false, "https://example.com/privacy");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("buttonPrivacyPolicy");
    EXPECT_TRUE(Logged("Would open https://example.com/privacy"));
    Tap("buttonAccept");
    RunFrames();
    EXPECT_EQ(listener->messages.size(), 1u);
}

}  // namespace
}  // namespace Pelmora::Desktop
