#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace Pelmora {
namespace {

// A hair of a step forgiven, so that sixty frames of a sixtieth make fifty steps of 0.02 s and not forty-nine.
constexpr double stepTolerance = 1e-6;

}  // namespace

int FrameClock::BeginFrame(double realSeconds) {
    realDelta = realSeconds > 0 ? realSeconds : 0;  // a host's clock may step back, or give nothing
    realNow += realDelta;
    ++frameCount;

    scaledDelta = std::min(realDelta * scale, double(fixedStep) * maxStepsPerFrame);
    now += scaledDelta;

    // The backlog stays below one step, so the cap above also bounds the steps.
    stepBacklog += scaledDelta;
    const int steps = int(std::floor(stepBacklog / fixedStep + stepTolerance));
    stepBacklog -= double(fixedStep) * steps;
    return steps;
}

}  // namespace Pelmora
