#pragma once

#include <memory>

#include "platform/ads/IronSourceAgent.h"
#include "platform/ads/MoPubPlugin.h"

// The mediation plugins that the host offers. The Huawei ads network is a native class instead:
// "com.fennick.plugins.huawei.ads.HuaweiAds" (see NativeBridge.h).
namespace Pelmora::Platform::AdPlugins {

void Install(std::shared_ptr<MoPubPlugin> moPub, std::shared_ptr<IronSourceAgent> ironSource);

// None when the host offers no such plugin.
MoPubPlugin* MoPub();
IronSourceAgent* IronSource();

}  // namespace Pelmora::Platform::AdPlugins
