/*
 * Maps the mediation tag to a provider and to its start ids; both functions test the tag
 * separately, so a caller must give both the same tag for the ids to fit the provider.
 */
#include "sdk/ads/AdsProviders.h"

#include "sdk/Vantor.h"
#include "sdk/ads/HuaweiAdsService.h"
#include "sdk/ads/IronSourceProvider.h"
#include "sdk/ads/MoPubProvider.h"

namespace Fennick::HyperCasual {

std::vector<std::string> GetAdIds(const std::string& mediationTag) {
    // The match is case-sensitive, so "mp" gives IronSource. Missing keys become empty strings,
    // which keeps each id at its position.
    if (mediationTag == moPubMediationTag) {
        return {Vantor::GetLocalParameter("MoPub_rewarded"), Vantor::GetLocalParameter("MoPub_interstitial"),
                Vantor::GetLocalParameter("MoPub_banner")};
    }
    return {Vantor::GetLocalParameter("IronSource_id")};
}

IAdsProvider& CreateAdsProvider(Pelmora::SceneObject& facade, const std::string& mediationTag, bool huaweiStorefront,
                                std::unique_ptr<IAdsProvider>& keeper) {
    // The store front is tested first and overrides the tag.
    if (huaweiStorefront) {
        keeper = std::make_unique<HuaweiAdsService>();
        return *keeper;
    }
    if (mediationTag == moPubMediationTag) {
        return Pelmora::SceneObject::Create("MoPubProvider", &facade).Add<MoPubProvider>();
    }
    return Pelmora::SceneObject::Create("IronSourceProvider", &facade).Add<IronSourceProvider>();
}

}  // namespace Fennick::HyperCasual
