#pragma once

#include <functional>
#include <string>

// The device's advertising identifier and its ad-tracking setting, as a phone offers them.
namespace Pelmora::Platform::AdvertisingIdentifier {

// The identifier, whether the user lets apps track them with it, and an error text (empty when there is none).
using Callback = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;
// Starts a request; false when this device offers no identifier at all.
using Provider = std::function<bool(Callback callback)>;

// What the host installs at start. Without one, every request is refused.
void SetProvider(Provider provider);

// Asks the device. False when it cannot provide an identifier; otherwise the callback runs on the main thread in a
// later frame.
bool RequestAsync(Callback callback);

}  // namespace Pelmora::Platform::AdvertisingIdentifier
