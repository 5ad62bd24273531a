#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "sdk/ads/IAdsProvider.h"

namespace Fennick::HyperCasual {

// The mediation tag that selects MoPub; any other, empty included, selects IronSource.
inline constexpr const char* moPubMediationTag = "MP";

// The ids that the provider of `mediationTag` starts with, from the property list: MoPub's rewarded, interstitial and
// banner ad units, or IronSource's application key.
std::vector<std::string> GetAdIds(const std::string& mediationTag);

// The one ads provider of this device. On the Huawei store front it is a plain object, which `keeper` takes;
// otherwise it is a component on a new child of `facade` named after its class, which that child owns.
IAdsProvider& CreateAdsProvider(Pelmora::SceneObject& facade, const std::string& mediationTag, bool huaweiStorefront,
                                std::unique_ptr<IAdsProvider>& keeper);

}  // namespace Fennick::HyperCasual
