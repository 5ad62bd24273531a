/*
 * Keeps one replaceable provider for the process and forwards each request to it.
 */
#include "platform/AdvertisingIdentifier.h"

namespace Pelmora::Platform::AdvertisingIdentifier {

namespace {

Provider& Installed() {
    static Provider provider;
    return provider;
}

}  // namespace

void SetProvider(Provider provider) {
    Installed() = std::move(provider);
}

bool RequestAsync(Callback callback) {
    // Calling an empty std::function would throw, so it is tested first.
    return Installed() && Installed()(std::move(callback));
}

}  // namespace Pelmora::Platform::AdvertisingIdentifier
