/*
 * Holds the settings of cross-promotion and names them for the configuration reader. Each struct's
 * Describe passes its fields by name to whatever visitor it is given, so the names in quotes are
 * the keys of the stored configuration and must change together with it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Config.h"

namespace Ambrel::CrossPromo {

// What the square does after a tap has been reported.
enum class EmbeddedSquareBehaviourOnClick : std::int32_t { DoNothing = 0, ShowNextVideo = 1, Hide = 2 };

// The identifier is the placement used when an ad is asked for by unit alone; if it is empty,
// IsAdAvailable reports false.
struct AdUnitConfiguration {
    std::string defaultPlacementIdentifier = "default";

    template <class Fields>
    void Describe(Fields& fields) {
        fields("defaultPlacementIdentifier", defaultPlacementIdentifier);
    }
};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;

    template <class Fields>
    void Describe(Fields& fields) {
        // This Describe hides the base's, so the inherited field must be passed on explicitly or
        // it would be left out.
        AdUnitConfiguration::Describe(fields);
        fields("behaviourOnClick", behaviourOnClick);
    }
};

using BannerAdUnitConfiguration = AdUnitConfiguration;
using InterstitialConfiguration = AdUnitConfiguration;

// The "CrossPromo" node.
struct CrossPromoConfigNode : Config::ConfigNode {
    // CrossPromoService::Initialize looks the node up under this name.
    static constexpr const char* Key = "CrossPromo";

    // Left empty, it makes the service stop initializing with an error line; an assembly-qualified
    // name is stripped before the lookup.
    std::string waterfallsSource;  // the type name of the source
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    std::int32_t maximumConcurrentDownloads = 3;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("waterfallsSource", waterfallsSource);
        fields("embeddedSquareConfiguration", embeddedSquareConfiguration);
        fields("bannerConfiguration", bannerConfiguration);
        fields("interstitialConfiguration", interstitialConfiguration);
        fields("maximumConcurrentDownloads", maximumConcurrentDownloads);
    }
};

}  // namespace Ambrel::CrossPromo
