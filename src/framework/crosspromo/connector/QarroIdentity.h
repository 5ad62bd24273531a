#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Ambrel::Config {
class Config;
}
namespace Ambrel::Privacy {
class IConsentService;
}

namespace Ambrel::CrossPromo::Qarro {

struct QarroConfigNode;

// The "CrossPromo.Qarro" node of Core's configuration, or defaults without one.
std::shared_ptr<QarroConfigNode> ReadQarroConfig();

// The running consent service, or none.
std::shared_ptr<Privacy::IConsentService> ConsentService();

// Asks the device for its advertising identifier. `done` receives it, or the default identifier when the device gives
// an empty one or refuses; it runs at once when refused. Main thread.
void RequestAdvertisingIdentifier(std::function<void(const std::string& identifier)> done);

}  // namespace Ambrel::CrossPromo::Qarro
