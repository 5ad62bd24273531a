/*
 * Connects the source of ads, the three ad unit controllers, the downloads and the targets that
 * handle impressions and clicks. Initialize reads the configuration, creates the source and
 * targets by name and starts the source last; Deinitialize undoes this with the source first.
 * Requests for ads go to the controller of their unit, with the configured default placement when
 * none is given. Impressions first advance that controller's queue and then go to the impression
 * targets, while clicks go straight to the click targets.
 */
#include "framework/crosspromo/CrossPromoService.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/Core.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Log.h"
#include "framework/core/ReflectionUtility.h"
#include "framework/crosspromo/EmbeddedSquare.h"
#include "framework/crosspromo/LocalAdFilter.h"
#include "framework/crosspromo/TargetDispatch.h"
#include "framework/crosspromo/WebViewControllers.h"

namespace Ambrel::CrossPromo {

namespace {

// Creates and initializes the registered targets of one interface, leaving out those that cannot
// be created, and sorts them by falling priority: a click target of 80 comes before one of -1000.
// The stable sort keeps equal priorities in the order the names were listed.
template <class Target>
std::vector<std::shared_ptr<Target>> CreateTargets() {
    std::vector<std::shared_ptr<Target>> targets;
    for (const auto& name : Utility::ReflectionUtility::GetInheritingTypes<Target>()) {
        if (auto target = Utility::ReflectionUtility::CreateInstance<Target>(name)) {
            target->Initialize();
            targets.push_back(std::move(target));
        }
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    return targets;
}

template <class Target>
void DeinitializeAll(std::vector<std::shared_ptr<Target>>& targets) {
    for (const auto& target : targets) target->Deinitialize();
    targets.clear();
}

}  // namespace

// Without a given node, Initialize reads the configuration from Core, and without a downloader
// files come through the asset service.
CrossPromoService::CrossPromoService() : CrossPromoService(nullptr, {}) {}

CrossPromoService::CrossPromoService(std::shared_ptr<CrossPromoConfigNode> node,
                                     AssetsDownloadManager::Downloader downloader)
    : givenNode(std::move(node)),
      assetsDownloadManager(std::move(downloader)),
      adFilter(std::make_shared<LocalAdFilter>()) {
    // Captures this directly, so the controllers holding it must not outlive the service, which
    // owns them through unique_ptr. The filter is asked at the time of each call.
    const auto canShow = [this](const AdFilterArgs& args) { return CanShowAd(args); };
    embeddedSquareController = std::make_unique<EmbeddedSquareController>(assetsDownloadManager, canShow);
    interstitialController = std::make_unique<InterstitialController>(assetsDownloadManager, canShow);
    bannerController = std::make_unique<BannerController>(assetsDownloadManager, canShow);
}

CrossPromoService::~CrossPromoService() = default;

// Must run on a service owned by a shared_ptr, since the weak pointer handed out below is empty
// otherwise and the source would find no controllers. Both early returns leave isInitialized
// false, and GetAd by unit alone then gives null.
void CrossPromoService::Initialize() {
    configNode = givenNode;
    // A node given to the constructor wins over Core's configuration. With neither, a default node
    // is used, whose empty waterfallsSource ends the initialization just below.
    if (!configNode) {
        const auto config = Core::Config();
        configNode = config ? config->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::Key)
                            : std::make_shared<CrossPromoConfigNode>();
    }
    assetsDownloadManager.SetMaximumActiveDownloads(configNode->maximumConcurrentDownloads);
    if (configNode->waterfallsSource.empty()) {
        Log::Error("Could not initialize Cross Promo service. The waterfall source is not set!");
        return;
    }
    waterfallsSource = Utility::ReflectionUtility::CreateInstance<IWaterfallsSource>(
        Utility::ReflectionUtility::StripAssemblyFullyQualifiedTypeName(configNode->waterfallsSource));
    if (!waterfallsSource) {
        Log::Error(
            "Could not initialize Cross Promo service. The waterfall source instance type is not assignable to "
            "IWaterfallsSource!");
        return;
    }
    isInitialized = true;
    impressionTargets = CreateTargets<IImpressionTarget>();
    clickTargets = CreateTargets<IClickTarget>();
    adFilter->Initialize();
    const std::weak_ptr<CrossPromoService> self = weak_from_this();
    for (WaterfallController* controller : std::initializer_list<WaterfallController*>{
             embeddedSquareController.get(), bannerController.get(), interstitialController.get()}) {
        controller->SetService(self);
        controller->Initialize();
    }
    // Comes last because the source may ask for a controller as soon as it starts, and by now the
    // controllers have their service and are initialized. The weak pointer keeps the source from
    // holding the service alive; once the service is gone, the lookup gives null.
    waterfallsSource->Initialize([self](AdUnit unit) -> IAdUnitController* {
        const auto service = self.lock();
        return service ? service->GetAdUnitController(unit) : nullptr;
    });
}

void CrossPromoService::Deinitialize() {
    // Stopped first, so that the source is told to end before the controllers it feeds are taken
    // down.
    if (waterfallsSource) waterfallsSource->Deinitialize();
    // After a failed Initialize there are no targets, and the controllers and filter were not
    // initialized, so nothing below needs undoing.
    if (!isInitialized) return;
    DeinitializeAll(impressionTargets);
    DeinitializeAll(clickTargets);
    embeddedSquareController->Deinitialize();
    bannerController->Deinitialize();
    interstitialController->Deinitialize();
    adFilter->Deinitialize();
    isInitialized = false;
    // From here GetAdUnitConfiguration gives null, which makes IsAdAvailable by unit alone report
    // false.
    configNode.reset();
}

// The pointer stays owned by the service, so callers must not delete it or keep it beyond the
// service's life.
IAdUnitController* CrossPromoService::GetAdUnitController(AdUnit unit) {
    switch (unit) {
        case AdUnit::EmbeddedSquare: return embeddedSquareController.get();
        case AdUnit::Banner: return bannerController.get();
        case AdUnit::Interstitial: return interstitialController.get();
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    Exceptions::Throw(std::out_of_range("adUnit"));
    return nullptr;
}

// Null before Initialize and after Deinitialize. The result points into configNode, so it should
// not be kept past Deinitialize.
const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit unit) const {
    if (!configNode) return nullptr;
    switch (unit) {
        case AdUnit::EmbeddedSquare: return &configNode->embeddedSquareConfiguration;
        case AdUnit::Banner: return &configNode->bannerConfiguration;
        case AdUnit::Interstitial: return &configNode->interstitialConfiguration;
    }
    Exceptions::Throw(std::out_of_range("adUnit"));
    return nullptr;
}

bool CrossPromoService::IsAdAvailable(AdUnit unit) {
    const auto* configuration = GetAdUnitConfiguration(unit);
    return configuration && IsAdAvailable(unit, configuration->defaultPlacementIdentifier);
}

bool CrossPromoService::IsAdAvailable(AdUnit unit, const std::string& placement) {
    // An empty placement is turned away before any controller is asked; this also covers an empty
    // default from the configuration.
    if (placement.empty()) return false;
    auto* controller = GetAdUnitController(unit);
    return controller && controller->IsAdAvailableForPlacement(placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit unit) {
    if (!isInitialized) return nullptr;
    const auto* configuration = GetAdUnitConfiguration(unit);
    return configuration ? GetAd(unit, configuration->defaultPlacementIdentifier) : nullptr;
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit unit, const std::string& placement) {
    auto* controller = GetAdUnitController(unit);
    return controller ? controller->GetAdForPlacement(placement) : nullptr;
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args) {
    return adFilter && adFilter->CanShowAd(args);
}

// Without a configuration it gives the same behaviour as the configuration's own default.
EmbeddedSquareBehaviourOnClick CrossPromoService::SquareBehaviourOnClick() const {
    return configNode ? configNode->embeddedSquareConfiguration.behaviourOnClick
                      : EmbeddedSquareBehaviourOnClick::ShowNextVideo;
}

// The queue moves on before any target hears of the impression. If that step throws, the error is
// logged and the targets are not called, so the impression goes unreported.
void CrossPromoService::ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info) {
    try {
        if (auto* controller = GetAdUnitController(unit)) controller->AdvanceQueue(info.placementIdentifier);
    } catch (const std::exception& failure) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", failure.what());
        return;
    }
    DispatchToTargets(impressionTargets, &IImpressionTarget::ExecuteImpression, unit, info,
                      {.failed = "[cp] Error when processing impression.\n{0}",
                       .unhandled = "[cp] Could not find suitable target for impression!"});
}

// Targets are offered the click in priority order, and one that completes with false leaves it to
// the next. A tracking link that is neither http nor https is declined by the redirecting target
// at 80 and then tried as it is by the default target at -1000.
void CrossPromoService::ExecuteClick(AdUnit unit, const DisplayedAdInfo& info) {
    DispatchToTargets(clickTargets, &IClickTarget::ExecuteClick, unit, info,
                      {.failed = "[cp] Error when processing click.\n{0}",
                       .unhandled = "[cp] Could not find suitable target for invoking click!"});
}

}  // namespace Ambrel::CrossPromo
