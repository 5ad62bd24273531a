#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "sdk/ads/IAdsProvider.h"
#include "support/EngineTest.h"

namespace Pelmora {

// Which provider a test drives, over the desktop's test ads.
struct ProviderCase {
    const char* name;
    std::string mediationTag;
    bool huaweiStorefront = false;
};

// A started provider whose events are written down in order, as "Name(arguments)".
class AdsFixture : public EngineTest, public ::testing::WithParamInterface<ProviderCase> {
protected:
    AdsFixture();

    // `device` is the text of device.json; empty for none.
    void Start(const std::string& device = {});
    void WriteDevice(const std::string& device);
    bool IsMediation() const { return !GetParam().huaweiStorefront; }

    // Taps the test ad's button of that name; false when none is on screen.
    bool Tap(const char* buttonName);
    bool Raised(const std::string& entry) const;
    int Count(const std::string& entry) const;

    Fennick::HyperCasual::IAdsProvider* provider = nullptr;
    std::unique_ptr<Fennick::HyperCasual::IAdsProvider> keeper;
    std::vector<std::string> events;

private:
    void Record(Fennick::HyperCasual::IAdsProvider& ads);
};

std::string PrintCase(const ::testing::TestParamInfo<ProviderCase>& info);

}  // namespace Pelmora
