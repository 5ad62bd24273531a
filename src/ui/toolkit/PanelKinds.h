#pragma once

// The names by which the navigator knows what the user sees. Their value names are also sent in analytics events.
namespace Pelmora::TamblinUi {

enum class ViewType { Unspecified, Tweening, Screen, Popup };

enum class Screen { None, Intro, Game, Result, WorldSelect, CarSelect };

enum class Popup {
    None,
    FreeCar,
    IapIncentiveAds,
    Rate,
    Settings,
    PlayerPersonalization,
    NationalitySelection,
    LanguageSelection,
};

}  // namespace Pelmora::TamblinUi
