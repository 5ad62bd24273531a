#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Pelmora {

// The state behind the Time facade. The runtime moves it at the start of each frame and around each fixed step.
class FrameClock : public System {
public:
    // A long frame runs at most this many physics steps; the rest of its scaled time is skipped, so that a slow
    // machine falls behind instead of spiralling into ever longer frames.
    static constexpr int maxStepsPerFrame = 6;
    static constexpr float defaultFixedStep = 0.02f;  // seconds
    static constexpr int defaultFrameRate = 60;       // frames per second

    // Starts a frame of `realSeconds` and gives the number of fixed steps that fall due in it.
    int BeginFrame(double realSeconds);

    double scaledDelta = 0;
    double realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    float fixedStep = defaultFixedStep;
    int targetFrameRate = defaultFrameRate;
    bool inStep = false;  // while the physics phases run

    // Scaled time that has passed but is not yet covered by a fixed step, in seconds.
    double stepBacklog = 0;
};

}  // namespace Pelmora
