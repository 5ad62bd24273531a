#pragma once

#include "game/run/QteResult.h"

// How the moment of the press in the dive window grades the dive, and how strongly each grade dives.
namespace Pelmora::DiveGrade {

// Shares of the way from the window's start to the perfect dive point.
inline constexpr float goodFrom = 0.5f;
inline constexpr float perfectFrom = 0.85f;

// A press at `progress` of the window, 0 to 1.
constexpr QteResult Of(float progress) {
    if (progress < goodFrom) return QteResult::Fast;
    if (progress < perfectFrom) return QteResult::Good;
    return QteResult::Perfect;
}

// The multiplier of the held dive's force after a graded press; Late leaves the dive as it was.
constexpr float DiveFactor(QteResult grade, float unchanged) {
    switch (grade) {
        case QteResult::Fast: return 0.9f;
        case QteResult::Good: return 1.3f;
        case QteResult::Perfect: return 1.8f;
        case QteResult::Late: break;
    }
    return unchanged;
}

// A press outside the window: in the first world without the ring, the dive is helped; elsewhere plain.
constexpr float ungradedFactor = 1.0f;
constexpr float ungradedFactorFirstWorldWithoutRing = 1.6f;

}  // namespace Pelmora::DiveGrade
