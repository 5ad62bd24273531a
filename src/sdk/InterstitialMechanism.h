#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Ambrel::CrossPromo {
class IAd;
}

namespace Fennick::HyperCasual {

class IAdsProvider;

// Chooses, for each interstitial the facade is asked for, between the ads provider and a cross-promotion
// interstitial of the publisher's own games: every Nth one ("QarroInterstitialInterval") comes from cross-promotion,
// and cross-promotion fills in whenever the provider has nothing ready. Lives on a child of the facade's object.
class InterstitialMechanism : public Pelmora::Component {
public:
    Pelmora::Event<> InterstitialCloseEvent;
    Pelmora::Event<std::string> InterstitialDisplayEvent;  // placement
    Pelmora::Event<> InterstitialClickEvent;
    Pelmora::Event<> InterstitialFailEvent;  // nothing could be shown, or a shown one failed

    // Reads the interval now and again after every successful remote fetch.
    void Initialize();
    // Re-reads the interval: empty text keeps it, unparsable text switches the mixing off.
    void GetConfiguration();

    // Keeps the provider, which must outlive this mechanism, and listens to its interstitials.
    void SetAdsProvider(IAdsProvider* provider);
    IAdsProvider* AdsProvider() const { return adsProvider; }

    // Either side may start a load when it has nothing ready.
    bool IsInterstitialReady(const std::string& placement);
    // Shows one, or raises InterstitialFailEvent at the end of this frame.
    void ShowInterstitial(const std::string& placement);
    void StartCachingInterstitial();
    bool IsCpInterstitalReady();

    int CpInterstitialInterval() const { return cpInterstitialInterval; }

    void OnDestroy() override;

private:
    void LoadCpInterstitial();
    void DestroyCpInterstitial();
    void ShowCpInterstitial();
    Pelmora::Routine FailAtEndOfFrame();

    int normalAdsCounter = 0;
    int cpInterstitialInterval = -1;
    std::shared_ptr<Ambrel::CrossPromo::IAd> cpInterstitial;
    std::string lastPlacement;
    IAdsProvider* adsProvider = nullptr;
};

}  // namespace Fennick::HyperCasual
