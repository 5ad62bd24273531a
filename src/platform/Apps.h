#pragma once

#include <string>
#include <string_view>

// What the phone's system offers for reaching other apps: whether one is installed, and opening an address in the
// browser or the store. Each goes through the native class below, which the host
// registers; without it every query answers no.
namespace Pelmora::Platform::Apps {

constexpr std::string_view nativeClass = "com.pelmora.platform.Apps";

// The identifier of this application, such as "com.pelmora.io"; empty when the host does not say.
std::string ApplicationIdentifier();

// Whether an app with that package name can be launched. Any failure of the query counts as not installed.
bool IsInstalled(std::string_view packageName);

// Whether the address may be opened: http and https go to the browser, market to the store app. Nothing else is
// handed to the system, lest an address from a server start some other handler.
bool IsOpenableUrl(std::string_view url);

// Hands an openable address to the system; false when it was refused or could not be opened.
bool OpenUrl(std::string_view url);

}  // namespace Pelmora::Platform::Apps
