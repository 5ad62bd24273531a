/*
 * Starts one ads provider over the desktop test ads and turns its events into text entries that
 * tests can count. Start subscribes the recorder before it sets consent and initializes, so events
 * raised during initialization are listed too. The provider comes from the test parameter, and the
 * behaviour of the test ads from a JSON file in the data folder.
 */
#include "AdsFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/desktop/ads/TestAds.h"
#include "sdk/ads/AdsProviders.h"

namespace Pelmora {

using namespace Fennick::HyperCasual;

namespace {

std::string Text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

AdsFixture::AdsFixture() {
    Desktop::InstallTestAds();
}

void AdsFixture::WriteDevice(const std::string& device) {
    // The temporary stream closes at the end of the statement, so the file is complete for
    // whatever runs next. Opening it replaces the former content, which lets a test change the
    // settings midway.
    std::ofstream(dataFolder / "device.json") << device;
}

void AdsFixture::Start(const std::string& device) {
    // Written before the provider exists, so that its first loads already meet these settings.
    if (!device.empty()) WriteDevice(device);
    SceneObject& facade = SceneObject::Create("Vantor");
    const ProviderCase& chosen = GetParam();
    // The keeper receives ownership when the provider is a plain object, as the Huawei service is;
    // the pointer is set either way.
    provider = &CreateAdsProvider(facade, chosen.mediationTag, chosen.huaweiStorefront, keeper);
    Record(*provider);
    provider->SetConsent(true);
    provider->Initialize(GetAdIds(chosen.mediationTag), true);
}

void AdsFixture::Record(IAdsProvider& ads) {
    // Arguments are joined without spaces, as in "VideoDisplay(coins,true)", and tests must spell
    // entries exactly so.
    auto note = [this](std::string entry) { events.push_back(std::move(entry)); };
    ads.AdFailEvent.Subscribe([note] { note("AdFail"); });
    ads.EndOfAdEvent.Subscribe([note] { note("EndOfAd"); });
    ads.InterstitialCachedSuccessfulEvent.Subscribe([note] { note("InterstitialCached"); });
    ads.InterstitialCachedFailEvent.Subscribe([note] { note("InterstitialCachedFail"); });
    ads.InterstitialDisplayEvent.Subscribe(
        [note](std::string placement) { note("InterstitialDisplay(" + placement + ")"); });
    ads.InterstitialClickedEvent.Subscribe([note] { note("InterstitialClicked"); });
    ads.VideoCachedSuccessfulEvent.Subscribe([note] { note("VideoCached"); });
    ads.VideoCachedFailEvent.Subscribe([note] { note("VideoCachedFail"); });
    ads.VideoDisplayEvent.Subscribe(
        [note](std::string placement, bool real) { note("VideoDisplay(" + placement + "," + Text(real) + ")"); });
    ads.VideoSuccessEvent.Subscribe([note](bool real) { note("VideoSuccess(" + Text(real) + ")"); });
    ads.VideoFailEvent.Subscribe(
        [note](std::string placement, bool real) { note("VideoFail(" + placement + "," + Text(real) + ")"); });
    // The entry is spelled "VideoCanceled", unlike the event's own name, and tests look for the
    // entry.
    ads.VideoCaneceledEvent.Subscribe([note](bool real) { note("VideoCanceled(" + Text(real) + ")"); });
    ads.BannerShowEvent.Subscribe([note] { note("BannerShow"); });
    ads.BannerHideEvent.Subscribe([note] { note("BannerHide"); });
    ads.BannerIsNotShownEvent.Subscribe([note] { note("BannerIsNotShown"); });
    ads.ClickOnBannerEvent.Subscribe([note](std::string network) { note("ClickOnBanner(" + network + ")"); });
}

bool AdsFixture::Tap(const char* buttonName) {
    SceneObject* object = Scenes::Find(buttonName);
    // An object without a button gives false, just as a missing object does.
    Button* button = object ? object->Find<Button>() : nullptr;
    if (!button) return false;
    button->onClick.Raise();
    return true;
}

int AdsFixture::Count(const std::string& entry) const {
    return static_cast<int>(std::count(events.begin(), events.end(), entry));
}

bool AdsFixture::Raised(const std::string& entry) const {
    return Count(entry) > 0;
}

std::string PrintCase(const ::testing::TestParamInfo<ProviderCase>& info) {
    return info.param.name;
}

}  // namespace Pelmora
