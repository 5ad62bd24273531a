#pragma once

namespace Pelmora::Desktop {

// Answers the phone's app queries on a desktop: the application id is "com.pelmora.io"; the installed apps are the
// texts of "installedApps" in device.json; web addresses open in the desktop's browser.
void RegisterDesktopApps();

}  // namespace Pelmora::Desktop
