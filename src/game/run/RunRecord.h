#pragma once

#include <optional>

#include "game/run/QteResult.h"

namespace Pelmora {

// How the last run went, for whoever looks back on it: the result screen's badges, scripted playthroughs.
struct RunRecord {
    bool finishReached = false;
    bool failed = false;
    float jumpShare = 0;             // of the player's car once at rest
    int place = 0;                   // 1 is the first; 0 until the car is at rest
    std::optional<QteResult> grade;  // none while the dive is ungraded
    float seconds = 0;               // from the start to rest
    float secondsAfterLanding = 0;   // from the landing to rest
};

}  // namespace Pelmora
