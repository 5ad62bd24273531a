/*
 * Turns each query into a static call on one native class and reduces every outcome to a plain
 * value. CallNative does the shared work, and its callers replace a missing result with false or
 * an empty string. Addresses pass a check of scheme and characters before they reach the system.
 */
#include "platform/Apps.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Console.h"
#include "platform/NativeBridge.h"

namespace Pelmora::Platform::Apps {

namespace {

// Gives nothing when the class is missing, the call throws NativeError or the result holds another
// type than T. Only the thrown error is logged.
template <class T>
std::optional<T> CallNative(std::string_view method, const NativeArguments& arguments = {}) {
    if (!NativeClasses::Find(nativeClass)) return std::nullopt;
    try {
        const NativeValue result = NativeClasses::CallStatic(nativeClass, method, arguments);
        if (const T* value = std::get_if<T>(&result)) return *value;
    } catch (const NativeError& error) {
        Console::Warning(error.what());
    }
    return std::nullopt;
}

std::string LowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

}  // namespace

std::string ApplicationIdentifier() {
    return CallNative<std::string>("getApplicationIdentifier").value_or("");
}

bool IsInstalled(std::string_view packageName) {
    if (packageName.empty()) return false;
    return CallNative<bool>("isInstalled", {std::string(packageName)}).value_or(false);
}

bool IsOpenableUrl(std::string_view url) {
    const std::string scheme = LowerScheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "market") return false;
    // Control characters and spaces have no place in an address and could split it on the way to a handler.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Console::Warning("Refused to open an address that is not http, https or market");
        return false;
    }
    return CallNative<bool>("openUrl", {std::string(url)}).value_or(false);
}

}  // namespace Pelmora::Platform::Apps
