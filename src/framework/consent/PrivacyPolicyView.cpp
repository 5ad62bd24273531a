#include "framework/consent/PrivacyPolicyView.h"

#include "framework/core/Core.h"
#include "framework/core/NativeProxyUtility.h"

namespace Ambrel::Privacy {

namespace {

using Native::NativeProxyUtility;
using Pelmora::Platform::NativeClasses::CallStatic;

std::shared_ptr<PrivacyPolicyViewConfigNode> ReadConfig() {
    if (const auto config = Core::Config()) {
        return config->GetDeserializedPropertyTree<PrivacyPolicyViewConfigNode>(PrivacyPolicyViewConfigNode::ConfigKey);
    }
    return std::make_shared<PrivacyPolicyViewConfigNode>();
}

}  // namespace

void PrivacyPolicyViewController::OnNativeMessage(std::string_view method, const std::string& message) {
    if (method == "NativePopupClosed") NativePopupClosed(message);
}

void PrivacyPolicyViewController::NativePopupClosed(const std::string&) {
    if (PopupClosed.HasSubscribers()) PopupClosed.Raise();
}

Pelmora::Task<ConsentViewResult> PrivacyPolicyView::Show(ConsentTypeStatuses statuses) {
    if (taskCompletionSource) co_return ConsentViewResult::Failure("Can't show multiple consent screens at once");
    const CompletionSource<bool> closed;
    taskCompletionSource = closed;
    NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(ProxyObjectName)
        .PopupClosed.Subscribe(this, &PrivacyPolicyView::OnPopupClosed);

    // No localization service exists, so the configured texts are shown as they stand.
    const auto config = ReadConfig();
    CallStatic(PopupClassName, "ConfigureTosAndPrivacyPolicyPopup", {config->pauseGameWhenDisplayingPopup});
    CallStatic(
        PopupClassName, "ShowTosAndPrivacyPolicyPopup",
        {config->popupTitle, config->popupContent, config->termsOfServiceButtonLabel, config->privacyPolicyButtonLabel,
         config->acknowledgeButtonLabel, config->termsOfServiceUrl, config->privacyPolicyUrl});
    auto popupClosed = closed.Wait();
    co_await popupClosed;

    taskCompletionSource.reset();
    for (auto& answer : statuses) answer.status = ConsentStatus::Granted;
    co_return ConsentViewResult::Success(std::move(statuses));
}

void PrivacyPolicyView::OnPopupClosed() {
    if (auto* proxy = NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(ProxyObjectName)) {
        proxy->PopupClosed.Unsubscribe(this);
    }
    NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(ProxyObjectName);
    if (taskCompletionSource) taskCompletionSource->TrySetResult(true);
}

}  // namespace Ambrel::Privacy
