/*
 * Acts as the native popup object: one call sets whether showing pauses the game, another opens a
 * modal dialog from seven texts. Showing may set the time scale to 0, and Accept undoes that,
 * closes the dialog and sends the closed message to the receiver. The dialog reference and the
 * saved time scale live on between calls, so a repeated show can replace the dialog without losing
 * the scale.
 */
#include "platform/desktop/DesktopPrivacyPopup.h"

#include <memory>
#include <optional>

#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/ModalDialog.h"
#include "platform/desktop/WebLinks.h"

namespace Pelmora::Desktop {

namespace {

using Platform::NativeArguments;
using Platform::NativeError;
using Platform::NativeValue;

constexpr const char* className = "com.fennick.privacy.PrivacyPopup";
constexpr const char* receiverName = "core_default_pp_tos_view";
constexpr const char* closedMessage = "NativePopupClosed";
constexpr const char* dialogKind = "Privacy";
constexpr std::size_t showArgumentCount = 7;

class PrivacyPopup : public Platform::NativeObject {
public:
    NativeValue Call(std::string_view method, const NativeArguments& arguments) override {
        if (method == "ConfigureTosAndPrivacyPolicyPopup") {
            // Read at the next show; a dialog that is already open keeps the state it was opened
            // with.
            pauseGame = Argument<bool>(arguments, 0);
        } else if (method == "ShowTosAndPrivacyPolicyPopup") {
            Show(arguments);
        } else {
            return NativeObject::Call(method, arguments);
        }
        return {};
    }

private:
    template <class T>
    static T Argument(const NativeArguments& arguments, std::size_t index) {
        if (index >= arguments.size() || !std::holds_alternative<T>(arguments[index])) {
            throw NativeError("The privacy popup was called with arguments of the wrong kind");
        }
        return std::get<T>(arguments[index]);
    }

    void Show(const NativeArguments& arguments) {
        std::string texts[showArgumentCount];
        // All the arguments are checked before anything changes, so a wrong one throws while an
        // open dialog and the time scale are still as they were.
        for (std::size_t index = 0; index < showArgumentCount; ++index)
            texts[index] = Argument<std::string>(arguments, index);
        const auto& [title, description, termsLabel, privacyLabel, acceptLabel, termsUrl, privacyUrl] = texts;
        // One popup at a time: a second show replaces the first, as the native one does.
        if (const auto open = dialog.Get()) ModalDialog::Close(*open);
        // Saved only once per pause. If a show at scale 1 is followed by a second show, the scale
        // is already 0 by then; saving it again would make Accept restore 0 and leave the game
        // frozen.
        if (pauseGame && !pausedScale) {
            pausedScale = Time::Scale();
            Time::SetScale(0);
        }
        // The link actions hold their own copies of the addresses, since `texts` ends with this
        // call. They leave the dialog open; only the accept button closes it.
        dialog = &ModalDialog::Open({
            .kind = dialogKind,
            .title = title,
            .text = description,
            .buttons = {{.objectName = "buttonTermsOfService",
                         .label = termsLabel,
                         .onClick = [termsUrl] { WebLinks::Open(termsUrl); }},
                        {.objectName = "buttonPrivacyPolicy",
                         .label = privacyLabel,
                         .onClick = [privacyUrl] { WebLinks::Open(privacyUrl); }},
                        {.objectName = "buttonAccept",
                         .label = acceptLabel,
                         .onClick = [this] { Accept(); },
                         .primary = true}},
        });
    }

    void Accept() {
        if (const auto open = dialog.Get()) ModalDialog::Close(*open);
        // Emptied at once, because the closed dialog is not destroyed until the end of the frame.
        dialog = nullptr;
        if (pausedScale) Time::SetScale(*pausedScale);
        // Without this reset the next show would take the game for already paused and leave the
        // time running.
        pausedScale.reset();
        Platform::NativeMessages::Send(receiverName, closedMessage, "");
    }

    bool pauseGame = true;
    std::optional<float> pausedScale;  // the time scale to restore on closing, while the dialog paused the game
    Ref<SceneObject> dialog;
};

}  // namespace

void InstallPrivacyPopup() {
    Platform::NativeClasses::Register(className, std::make_shared<PrivacyPopup>());
}

}  // namespace Pelmora::Desktop
