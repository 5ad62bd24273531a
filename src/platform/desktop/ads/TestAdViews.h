#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

// The test ads as the player sees them: plainly labelled "Test ad", above the game's own interface. Their buttons are
// named so that a script can tap them: "buttonClickAd" on the creative, "buttonCloseAd" to close.
namespace Pelmora::Desktop::TestAdViews {

inline constexpr const char* clickButtonName = "buttonClickAd";
inline constexpr const char* closeButtonName = "buttonCloseAd";
inline constexpr float rewardedVideoSeconds = 3;  // of real time, to earn the reward

struct Actions {
    Action click;
    Action close;
    Action rewardEarned;  // rewarded videos only
};

// An interstitial, or a rewarded video that counts down and may be closed early. Persistent, until destroyed.
SceneObject& OpenFullScreen(bool rewarded, Actions actions);

// A strip along the bottom of the screen; tapping it is a click.
SceneObject& OpenBanner(Action click);

}  // namespace Pelmora::Desktop::TestAdViews
