/*
 * Installs one MoPub and one IronSource test plugin as a pair, and registers the Huawei one by
 * class name, shared because it hands itself out.
 */
#include "platform/desktop/ads/TestAds.h"

#include "platform/ads/AdPlugins.h"
#include "platform/desktop/ads/TestHuaweiAds.h"
#include "platform/desktop/ads/TestIronSource.h"
#include "platform/desktop/ads/TestMoPub.h"

namespace Pelmora::Desktop {

void InstallTestAds() {
    Platform::AdPlugins::Install(std::make_shared<TestMoPub>(), std::make_shared<TestIronSource>());
    Platform::NativeClasses::Register(TestHuaweiAds::className, std::make_shared<TestHuaweiAds>());
}

}  // namespace Pelmora::Desktop
