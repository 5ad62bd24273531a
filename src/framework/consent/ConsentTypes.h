#pragma once

namespace Ambrel::Privacy {

// Lists the consent service, its views, its status store and the device's advertising-identifier source under the
// type names the configuration uses. The app calls it before Core starts.
void RegisterConsentTypes();

}  // namespace Ambrel::Privacy
