/*
 * Drives the privacy popup from both ends: one test swaps the native popup for a recorder and
 * sends its closing message by hand, the other taps the buttons of the desktop dialog under a
 * started core. In both, the answer arrives only after the popup closes, so the tests run frames
 * and wait for it before looking at a status. The second test then stops the core, restarts and
 * starts it again to see that the answer outlives the run.
 */
#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "framework/consent/ConsentFixture.h"
#include "framework/consent/PrivacyPolicyView.h"
#include "framework/core/NativeProxyUtility.h"
#include "platform/desktop/DesktopAdvertisingIdentifier.h"
#include "platform/desktop/DesktopPrivacyPopup.h"
#include "platform/desktop/ModalDialog.h"

namespace Ambrel::Privacy {
namespace {

using enum ConsentType;
using enum ConsentStatus;
using Pelmora::Platform::NativeArguments;
using Pelmora::Platform::NativeValue;

// Records the popup's native calls and shows nothing.
struct RecordingPopup : Pelmora::Platform::NativeObject {
    std::vector<std::string> calls;
    NativeArguments shown;

    NativeValue Call(std::string_view method, const NativeArguments& arguments) override {
        calls.emplace_back(method);
        // Only the arguments of the show call are kept, so the configure call that comes before it
        // cannot overwrite what the test compares.
        if (method == "ShowTosAndPrivacyPolicyPopup") shown = arguments;
        return {};
    }
};

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle once it suspends. The shared optional stays empty while Show is pending,
// so the test can poll it from outside.
Pelmora::Routine Await(std::shared_ptr<PrivacyPolicyView> view, ConsentTypeStatuses statuses,
                       std::shared_ptr<std::optional<ConsentViewResult>> result) {
    *result = co_await view->Show(std::move(statuses));
}

class PrivacyPolicyViewTest : public ConsentTest {
protected:
    // Presses and lets go over the middle of the named object, as a finger does.
    void Tap(const std::string& objectName) {
        Pelmora::SceneObject* object = Pelmora::Scenes::Find(objectName);
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(object) << objectName;
        const auto point = Pelmora::Interface::ScreenCenter(*object);
        Pelmora::InputFeed::PointerDown(point);
        // A frame runs after each half of the tap, so the press and the release never fall into
        // the same frame.
        RunFrames();
        Pelmora::InputFeed::PointerUp(point);
        RunFrames();
    }
};

TEST_F(PrivacyPolicyViewTest, GrantsWhatItShowedOnceThePopupCloses) {
    const auto popup = std::make_shared<RecordingPopup>();
    Pelmora::Platform::NativeClasses::Register(PrivacyPolicyView::PopupClassName, popup);
    const auto view = std::make_shared<PrivacyPolicyView>();
    auto first = std::make_shared<std::optional<ConsentViewResult>>();
    // Analytics goes in as Denied on purpose: the result below shows that closing the popup turns
    // an earlier refusal into Granted too, and not just the Unknown entry.
    Pelmora::Routines::Start(nullptr, Await(view, {{PrivacyPolicy, Unknown}, {Analytics, Denied}}, first));
    RunFrames(2);
    EXPECT_FALSE(first->has_value());
    EXPECT_EQ(popup->calls,
              (std::vector<std::string>{"ConfigureTosAndPrivacyPolicyPopup", "ShowTosAndPrivacyPolicyPopup"}));
    // Without a configuration the defaults reach the popup as they stand, untranslated.
    const NativeArguments expected{
        std::string("Important Notice"),
        std::string("I confirm I have read and accept the Privacy Policy and Terms of Service."),
        std::string("Terms of Service"),
        std::string("Privacy Policy"),
        std::string("Accept & Continue"),
        std::string(),
        std::string()};
    EXPECT_EQ(popup->shown, expected);

    // The same view cannot show twice at once, and says so without calling the popup.
    auto second = std::make_shared<std::optional<ConsentViewResult>>();
    // No frame runs between this start and the check below: the routine runs at once up to its
    // first suspension, and the refusal comes before that.
    Pelmora::Routines::Start(nullptr, Await(view, {{PrivacyPolicy, Unknown}}, second));
    ASSERT_TRUE(second->has_value());
    EXPECT_EQ((*second)->Error(), "Can't show multiple consent screens at once");
    EXPECT_EQ(popup->calls.size(), 2u);

    // The message finds the view through the name of the proxy object, which therefore has to
    // exist for as long as the popup is open.
    Pelmora::Platform::NativeMessages::Send(PrivacyPolicyView::ProxyObjectName, "NativePopupClosed", "any text");
    ASSERT_TRUE(RunUntil([&] { return first->has_value(); }, 5));
    ASSERT_FALSE((*first)->Failed());
    EXPECT_EQ(*(*first)->ConsentsStatuses(), (ConsentTypeStatuses{{PrivacyPolicy, Granted}, {Analytics, Granted}}));
    // The proxy is looked up one frame after the result, since its removal need not be finished at
    // the moment the result arrives.
    RunFrames();
    EXPECT_FALSE(
        Native::NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(PrivacyPolicyView::ProxyObjectName));
}

TEST_F(PrivacyPolicyViewTest, AFirstStartShowsThePrivacyDialogAndALaterStartDoesNot) {
    Pelmora::Display::SetSize(540, 960);
    Pelmora::Desktop::InstallPrivacyPopup();
    Pelmora::Desktop::InstallAdvertisingIdentifier();
    // Written before the core starts, so that tracking is already off at the first start.
    // AdvertisingIdentifier is then expected to be Denied before anything in the dialog is tapped.
    ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "device.json", R"({"trackingEnabled": false})"));
    StartShippedCore();
    RunFrames(3);
    ASSERT_EQ(Pelmora::Desktop::ModalDialog::OpenKind(), "Privacy");
    EXPECT_EQ(service->GetConsentStatus(AdvertisingIdentifier), Denied);

    // The links come from the shipped configuration.
    Tap("buttonTermsOfService");
    EXPECT_TRUE(Logged("Would open https://pelmora.io/terms"));
    // Following a link leaves the dialog open, so the accept button can still be found and tapped
    // afterwards.
    Tap("buttonAccept");
    ASSERT_TRUE(RunUntil([&] { return service->GetConsentStatus(Analytics) == Granted; }, 5));
    EXPECT_EQ(service->GetConsentStatus(PrivacyPolicy), Granted);
    EXPECT_EQ(Pelmora::Desktop::ModalDialog::OpenKind(), "None");

    StopCore();
    Restart();
    StartShippedCore();
    // Ten frames are more than the three after which the first start had its dialog open, so a
    // dialog that was merely late would still be caught.
    RunFrames(10);
    EXPECT_EQ(Pelmora::Desktop::ModalDialog::OpenKind(), "None");
    EXPECT_EQ(service->GetConsentStatus(PrivacyPolicy), Granted);
    // Accepting the policy does not lift the refusal that comes from the device: this status stays
    // Denied while PrivacyPolicy is Granted.
    EXPECT_EQ(service->GetConsentStatus(AdvertisingIdentifier), Denied);
}

}  // namespace
}  // namespace Ambrel::Privacy
