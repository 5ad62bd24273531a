/*
 * Registers one kind of native object under both web-view class names, each with its own show
 * method, receiver and failure message. A show call puts nothing on screen: it sends the failure
 * message with the ad's id to the receiver, through the native message queue.
 */
#include "platform/desktop/DesktopWebViews.h"

#include <memory>
#include <string>

#include "platform/NativeBridge.h"

namespace Pelmora::Desktop {

namespace {

// The names that the cross-promotion's web views are known by on a phone.
constexpr const char* bannerClass = "com.fennick.crosspromotion.WebViewBanner";
constexpr const char* interstitialClass = "com.fennick.crosspromotion.WebViewInterstitial";
constexpr const char* bannerReceiver = "core_CrossPromo_banners";
constexpr const char* interstitialReceiver = "core_CrossPromo_Interstitials";

class UnshownWebView final : public Platform::NativeObject {
public:
    UnshownWebView(std::string showMethod, std::string receiver, std::string failedMessage)
        : showMethod(std::move(showMethod)), receiver(std::move(receiver)), failedMessage(std::move(failedMessage)) {}

    Platform::NativeValue Call(std::string_view method, const Platform::NativeArguments& arguments) override {
        if (method == showMethod) {
            // The id is the only argument looked at; further ones are ignored.
            const auto* id = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
            if (!id) throw Platform::NativeError("expected the ad's id first");
            // The id goes back as the message text, so the receiver can tell which ad failed.
            Platform::NativeMessages::Send(receiver, failedMessage, *id);
            return {};
        }
        // Both registered objects accept these two names, though only one stands for a banner;
        // other names go to the base class.
        if (method == "HideBanner" || method == "UnloadBanner") return {};  // nothing is on screen
        return NativeObject::Call(method, arguments);
    }

private:
    std::string showMethod;
    std::string receiver;
    std::string failedMessage;
};

}  // namespace

void RegisterDesktopWebViews() {
    Platform::NativeClasses::Register(
        bannerClass, std::make_shared<UnshownWebView>("ShowBanner", bannerReceiver, "OnBannerFailedToShow"));
    Platform::NativeClasses::Register(
        interstitialClass,
        std::make_shared<UnshownWebView>("ShowInterstitial", interstitialReceiver, "OnAdFailedToShow"));
}

}  // namespace Pelmora::Desktop
