/*
 * Creates the persistent facade, reads its configuration and answers parameter lookups for the
 * rest of the SDK. StartVantor loads the property list, readies the interstitial mechanism, reads
 * the stored flags, and then runs the consent gates, which run again when a consent changes or the
 * framework finishes its start. The static pair instance and wasDestroyed governs the lifetime:
 * the facade is built on first use and never rebuilt once destroyed. Parameter lookups go through
 * Instance(), so even a lookup can start the SDK.
 */
#include "sdk/Vantor.h"

#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/consent/IConsentService.h"
#include "framework/core/Core.h"
#include "platform/PropertyList.h"
#include "sdk/BannerMechanism.h"
#include "sdk/InterstitialMechanism.h"
#include "sdk/ads/AdsProviders.h"

namespace Fennick::HyperCasual {

using Ambrel::Privacy::ConsentStatus;
using Ambrel::Privacy::ConsentType;

// These are static, so listeners can subscribe before the facade exists.
Pelmora::Event<> Vantor::VideoSuccessEvent;
Pelmora::Event<> Vantor::VideoFailEvent;
Pelmora::Event<> Vantor::VideoCancelEvent;
Pelmora::Event<> Vantor::VideoDisplayEvent;
Pelmora::Event<> Vantor::VideoClickEvent;
Pelmora::Event<> Vantor::InterstitialCloseEvent;
Pelmora::Event<> Vantor::InterstitialDisplayEvent;
Pelmora::Event<> Vantor::InterstitialClickEvent;
Pelmora::Event<> Vantor::InterstitialFailEvent;
Pelmora::Event<> Vantor::InitializationStartEvent;
Pelmora::Event<> Vantor::BannerDisplayEvent;
Pelmora::Event<> Vantor::BackFromBackgroundEvent;
Pelmora::Event<> Vantor::FbInitComplete;

void Vantor::StartVantor() {
    if (wasDestroyed || instance) return;
    Pelmora::SceneObject& object = Pelmora::SceneObject::Create("Vantor");
    object.MakePersistent();
    Vantor& facade = object.Add<Vantor>();
    // This must be set before the mechanism is initialized: its configuration lookup calls
    // Instance(), which would find no facade and enter StartVantor again.
    instance = &facade;

    facade.interstitialMechanism =
        &Pelmora::SceneObject::Create("InterstitialMechanism", &object).Add<InterstitialMechanism>();
    // The mechanism reads its interval from the property list, so that is read first.
    facade.LoadConfiguration();
    facade.interstitialMechanism->Initialize();
    facade.SetInterstitialEvents();

    // A missing key reads as 1, which marks the first run; the stored 0 makes later runs read
    // false. The flag itself stays true for this whole run, where ShouldWaitBeforeIS uses it.
    if (Pelmora::StoredSettings::GetInt(firstSessionKey, 1) == 1) {
        facade.isFirstSession = true;
        Pelmora::StoredSettings::SetInt(firstSessionKey, 0);
    }
    facade.noAds = Pelmora::StoredSettings::GetInt(noAdsKey, 0) == 1;

    // With no consent service yet, each status is Unknown, so attribution and the ads start stay
    // closed, while the banner mechanism is created anyway.
    facade.UseConsentService();
    facade.CheckAndInitProviders();
    // A consent service that the framework starts later is taken up then, and its gates run.
    Ambrel::Core::InitializationSucceeded.Subscribe(&facade, [&facade] {
        facade.UseConsentService();
        facade.CheckAndInitProviders();
    });
}

Vantor* Vantor::Instance() {
    if (wasDestroyed) return nullptr;
    if (!instance) StartVantor();
    return instance;
}

void Vantor::UseConsentService() {
    const auto found = Ambrel::Core::GetService<Ambrel::Privacy::IConsentService>();
    // Keeping the subscription when the service is unchanged matters because this runs again after
    // the framework's start; a second subscription would run the gates twice per change.
    if (found == consentService) return;
    if (consentService) consentService->ConsentStatusChanged.Unsubscribe(this);
    consentService = found;
    if (consentService) {
        consentService->ConsentStatusChanged.Subscribe(this, [this] { CheckAndInitProviders(); });
    }
}

void Vantor::LoadConfiguration() {
    const std::optional<std::string> text = Pelmora::Resources::Read(configurationResource);
    // A missing or unreadable list leaves the map empty, and each lookup then gives empty text.
    if (!text) return;
    if (auto entries = Pelmora::PropertyList::ReadDictionary(*text)) configuration = std::move(*entries);
}

std::string Vantor::GetLocalParameter(const std::string& key) {
    const Vantor* facade = Instance();
    if (!facade) return {};
    const auto found = facade->configuration.find(key);
    // A missing key and a key with an empty value look the same to the caller.
    return found == facade->configuration.end() ? std::string() : found->second;
}

std::string Vantor::GetRemoteParameter(const std::string&) {
    // Nothing is fetched until the remote configuration service is part of the SDK.
    return {};
}

std::string Vantor::GetParameter(const std::string& key) {
    std::string remote = GetRemoteParameter(key);
    // An empty remote value counts as not set, so it cannot blank out a local one.
    return remote.empty() ? GetLocalParameter(key) : remote;
}

bool Vantor::IsLocalSwitchOn(const std::string& key) const {
    const auto found = configuration.find(key);
    // The match is exact: "true" or "1" leaves the switch off.
    return found != configuration.end() && found->second == "TRUE";
}

ConsentStatus Vantor::StatusOf(ConsentType type) const {
    // Without a service the answer is Unknown, not Denied, so the gates wait for a real answer.
    return consentService ? consentService->GetConsentStatus(type) : ConsentStatus::Unknown;
}

bool Vantor::AnalyticsAnswered() const {
    // A refusal is an answer too: Denied opens the attribution gate just as Granted does, and only
    // the flag given to InitRemoteConfig differs.
    return StatusOf(ConsentType::Analytics) != ConsentStatus::Unknown;
}

void Vantor::OnPause(bool paused) {
    // Only the change from paused to running counts, so a resume call with no pause before it
    // raises nothing.
    if (isPaused && !paused) BackFromBackgroundEvent.Raise();
    isPaused = paused;
}

void Vantor::OnDestroy() {
    // Set for the rest of the process, so that a late call during shutdown gets null from
    // Instance() and does not build a new facade.
    wasDestroyed = true;
    if (instance == this) instance = nullptr;
    // The provider and mechanisms are children of this object and go with it.
    adsProvider = nullptr;
    interstitialMechanism = nullptr;
}

}  // namespace Fennick::HyperCasual
