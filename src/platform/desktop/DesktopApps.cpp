/*
 * Puts a native object behind the app-query class name, so that calls made by method name are
 * answered on the desktop. A call takes its one text argument through Text, then either looks it
 * up in a fresh read of the device file or hands it on as an address. Method names it does not
 * know go to the base class.
 */
#include "platform/desktop/DesktopApps.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "platform/Apps.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DeviceFile.h"
#include "platform/desktop/WebLinks.h"

namespace Pelmora::Desktop {

namespace {

constexpr const char* applicationIdentifier = "com.pelmora.io";

class DesktopApps final : public Platform::NativeObject {
public:
    Platform::NativeValue Call(std::string_view method, const Platform::NativeArguments& arguments) override {
        if (method == "getApplicationIdentifier") return std::string(applicationIdentifier);
        if (method == "isInstalled") return IsInstalled(Text(arguments));
        if (method == "openUrl") return OpenUrl(Text(arguments));
        return NativeObject::Call(method, arguments);
    }

private:
    static std::string Text(const Platform::NativeArguments& arguments) {
        // The empty check comes first, since front() on an empty list is undefined; a first
        // argument of another type also ends in the error below.
        const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
        if (!text) throw Platform::NativeError("expected one text argument");
        return *text;
    }

    static bool IsInstalled(const std::string& packageName) {
        const Json device = DeviceFile();
        const auto* installed = device["installedApps"].AsArray();
        // A missing list, or a value that is not an array, means that nothing is installed.
        if (!installed) return false;
        return std::any_of(installed->begin(), installed->end(), [&](const Json& app) {
            const auto* name = app.AsText();
            return name && *name == packageName;
        });
    }

    // Web pages open in the browser; a desktop has no store app, so a store address is only written down.
    static bool OpenUrl(const std::string& url) {
        if (!Platform::Apps::IsOpenableUrl(url)) return false;
        if (!url.starts_with("http")) {
            Console::Info("Would open " + url);
            return true;
        }
        return WebLinks::Open(url);
    }
};

}  // namespace

void RegisterDesktopApps() {
    Platform::NativeClasses::Register(std::string(Platform::Apps::nativeClass), std::make_shared<DesktopApps>());
}

}  // namespace Pelmora::Desktop
