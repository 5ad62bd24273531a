/*
 * Allows a promoted game unless the platform reports its bundleId as installed.
 */
#include "framework/crosspromo/LocalAdFilter.h"

#include "platform/Apps.h"

namespace Ambrel::CrossPromo {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) {
    return !Pelmora::Platform::Apps::IsInstalled(args.bundleId);
}

}  // namespace Ambrel::CrossPromo
