#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Ambrel::CrossPromo {

// The three kinds of cross-promotion ad. The value's name (Pelmora::NameOf) is the unit's text in messages.
enum class AdUnit : std::int32_t { EmbeddedSquare = 0, Banner = 1, Interstitial = 2 };

// What every shown or tapped ad reports to the impression and click targets.
struct DisplayedAdInfo {
    std::string placementIdentifier;
    std::string creationId;
    std::string promotedAppId;
    std::string promotedAppName;
    std::string clickTrackingUrl;
    std::string impressionTrackingUrl;
    std::string promotedMediaType;
};

// What the filter is asked about a promoted game.
struct AdFilterArgs {
    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

// One creative as a source hands it to a controller.
struct WaterfallEntry {
    std::string internalId;  // the promoted app's id
    std::string targetPlacement;
    std::string hostAssetUrl;                             // the web page that hosts the creative; empty for squares
    std::map<std::string, std::string> contentAssetsUrl;  // the creative is under "video"
    std::string impressionUrl;
    std::string clickUrl;
    std::string displayName;
    std::string creationId;
    std::string mediaType;
};

// One ad handed out by the service. Its events are raised on the main thread.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;

    Pelmora::Event<> Shown;
    Pelmora::Event<> Hidden;
    Pelmora::Event<> ShowFailed;
    Pelmora::Event<> Clicked;
};

// Keeps the waterfalls of one unit and hands out its ads. SetWaterfallsData may come from a worker thread.
class IAdUnitController {
public:
    virtual ~IAdUnitController() = default;
    // A source has delivered data, perhaps empty.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

// The controller of a unit; none for a unit outside the three.
using AdControllerLookup = std::function<IAdUnitController*(AdUnit)>;

// Fetches the creatives and hands them to the controllers.
class IWaterfallsSource {
public:
    virtual ~IWaterfallsSource() = default;
    virtual void Initialize(AdControllerLookup lookup) = 0;
    virtual void Deinitialize() = 0;
};

// How a target reports whether it handled an event: true when it did. Called once, on the main thread.
using TargetDone = std::function<void(bool handled)>;

// Where shown ads are reported. Higher priorities are offered the event first.
class IImpressionTarget {
public:
    virtual ~IImpressionTarget() = default;
    virtual std::int32_t Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // May throw instead of calling `done`; the service then tries the next target.
    virtual void ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) = 0;
};

// Where tapped ads are handled.
class IClickTarget {
public:
    virtual ~IClickTarget() = default;
    virtual std::int32_t Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void ExecuteClick(AdUnit unit, const DisplayedAdInfo& info, TargetDone done) = 0;
};

// Decides whether a promoted game may be shown.
class IAdFilter {
public:
    virtual ~IAdFilter() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
};

}  // namespace Ambrel::CrossPromo
