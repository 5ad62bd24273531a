/*
 * Supplies the Qarro classes with their configuration, the consent service and the advertising
 * identifier, falling back to defaults for the first and last.
 */
#include "framework/crosspromo/connector/QarroIdentity.h"

#include "framework/consent/IConsentService.h"
#include "framework/core/Core.h"
#include "framework/crosspromo/connector/QarroMessages.h"
#include "platform/AdvertisingIdentifier.h"

namespace Ambrel::CrossPromo::Qarro {

std::shared_ptr<QarroConfigNode> ReadQarroConfig() {
    const auto config = Core::Config();
    return config ? config->GetDeserializedPropertyTree<QarroConfigNode>(QarroConfigNode::Key)
                  : std::make_shared<QarroConfigNode>();
}

std::shared_ptr<Privacy::IConsentService> ConsentService() {
    return Core::GetService<Privacy::IConsentService>();
}

void RequestAdvertisingIdentifier(std::function<void(const std::string& identifier)> done) {
    // The callback's other two arguments are ignored; an empty identifier alone decides for the
    // default.
    const bool started = Pelmora::Platform::AdvertisingIdentifier::RequestAsync(
        [done](const std::string& identifier, bool, const std::string&) {
            done(identifier.empty() ? std::string(DefaultIdfa) : identifier);
        });
    // This answer comes before the function returns, so callers must have their state ready
    // beforehand.
    if (!started) done(DefaultIdfa);
}

}  // namespace Ambrel::CrossPromo::Qarro
