#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/consent/CompletionSource.h"
#include "framework/consent/IConsentView.h"
#include "framework/core/Config.h"
#include "platform/NativeBridge.h"

namespace Ambrel::Privacy {

// The "core.default_pp_screen" node: the texts and links of the privacy-policy popup. Each text is also tried as a
// translation key.
struct PrivacyPolicyViewConfigNode : Config::ConfigNode {
    static constexpr std::string_view ConfigKey = "core.default_pp_screen";

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    bool pauseGameWhenDisplayingPopup = true;
    std::string popupTitle = "Important Notice";
    std::string popupContent = "I confirm I have read and accept the Privacy Policy and Terms of Service.";
    std::string privacyPolicyButtonLabel = "Privacy Policy";
    std::string termsOfServiceButtonLabel = "Terms of Service";
    std::string acknowledgeButtonLabel = "Accept & Continue";

    template <class Fields>
    void Describe(Fields& fields) {
        fields("termsOfServiceUrl", termsOfServiceUrl);
        fields("privacyPolicyUrl", privacyPolicyUrl);
        fields("pauseGameWhenDisplayingPopup", pauseGameWhenDisplayingPopup);
        fields("popupTitle", popupTitle);
        fields("popupContent", popupContent);
        fields("privacyPolicyButtonLabel", privacyPolicyButtonLabel);
        fields("termsOfServiceButtonLabel", termsOfServiceButtonLabel);
        fields("acknowledgeButtonLabel", acknowledgeButtonLabel);
    }
};

// Receives the native popup's close message on the proxy object "core_default_pp_tos_view", which exists only while
// the popup shows.
class PrivacyPolicyViewController : public Pelmora::Component, public Pelmora::Platform::NativeMessageReceiver {
public:
    Pelmora::Event<> PopupClosed;

    void OnNativeMessage(std::string_view method, const std::string& message) override;
    // Whatever the text, the popup has closed.
    void NativePopupClosed(const std::string& message);
};

// Shows the native privacy-policy and terms-of-service popup, and grants every type it was shown for once the user
// closes it.
class PrivacyPolicyView : public IConsentView, public Pelmora::Tracked {
public:
    static constexpr const char* ProxyObjectName = "core_default_pp_tos_view";
    // The native class that draws the popup, and its two static methods.
    static constexpr const char* PopupClassName = "com.fennick.privacy.PrivacyPopup";

    ConsentType SupportedConsentTypes() const override { return supportedConsentTypes; }
    Pelmora::Task<ConsentViewResult> Show(ConsentTypeStatuses statuses) override;

private:
    static constexpr ConsentType supportedConsentTypes =
        ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling | ConsentType::Over16YearsOld;

    void OnPopupClosed();

    std::optional<CompletionSource<bool>> taskCompletionSource;
};

}  // namespace Ambrel::Privacy
