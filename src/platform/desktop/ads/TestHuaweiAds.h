#pragma once

#include <memory>

#include "platform/NativeBridge.h"
#include "platform/desktop/ads/TestAdNetwork.h"

namespace Pelmora::Desktop {

// The Huawei ads native class over a test network: it is its own only instance, and calls back by message to the
// object it names in `CALLBACK_OBJECT_NAME`.
class TestHuaweiAds : public Platform::NativeObject, public std::enable_shared_from_this<TestHuaweiAds> {
public:
    static constexpr const char* className = "com.fennick.plugins.huawei.ads.HuaweiAds";
    static constexpr const char* callbackObjectName = "HuaweiAdsCallbacks";

    TestHuaweiAds();

    Platform::NativeValue Call(std::string_view method, const Platform::NativeArguments& arguments) override;
    Platform::NativeValue GetField(std::string_view field) override;

private:
    static void Answer(const char* callback, const std::string& message = {});

    TestAdNetwork network;
    bool rewarded = false;  // the video on screen has earned its reward
};

}  // namespace Pelmora::Desktop
