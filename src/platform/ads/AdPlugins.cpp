/*
 * Holds the two mediation plugins for the process and lends them out as raw pointers.
 */
#include "platform/ads/AdPlugins.h"

namespace Pelmora::Platform::AdPlugins {

namespace {

std::shared_ptr<MoPubPlugin> installedMoPub;
std::shared_ptr<IronSourceAgent> installedIronSource;

}  // namespace

// Replaces both plugins at once; pointers handed out earlier dangle unless someone else still owns
// the old plugins.
void Install(std::shared_ptr<MoPubPlugin> moPub, std::shared_ptr<IronSourceAgent> ironSource) {
    installedMoPub = std::move(moPub);
    installedIronSource = std::move(ironSource);
}

MoPubPlugin* MoPub() {
    return installedMoPub.get();
}
IronSourceAgent* IronSource() {
    return installedIronSource.get();
}

}  // namespace Pelmora::Platform::AdPlugins
