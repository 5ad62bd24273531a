/*
 * Gives game code plain functions over the FrameClock system, which holds the values. They all go
 * through Runtime::Get and so throw when no runtime exists.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameClock.h"

namespace Pelmora::Time {
namespace {

FrameClock& Clock() {
    return Runtime::Get<FrameClock>();
}

}  // namespace

float Delta() {
    const auto& clock = Clock();
    // Code that moves things by Delta thus advances by the same amount in a physics step whatever
    // the frame rate.
    return clock.inStep ? clock.fixedStep : float(clock.scaledDelta);
}

float RealDelta() {
    return float(Clock().realDelta);
}

double Now() {
    return Clock().now;
}

double RealNow() {
    return Clock().realNow;
}

std::int64_t FrameCount() {
    return Clock().frameCount;
}

float Scale() {
    return Clock().scale;
}

void SetScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0)) throw std::invalid_argument("The time scale must not be negative");
    Clock().scale = scale;
}

float FixedStep() {
    return Clock().fixedStep;
}

void SetFixedStep(float seconds) {
    if (!(seconds > 0)) throw std::invalid_argument("The fixed step must be longer than zero");
    Clock().fixedStep = seconds;
}

float StepFraction() {
    const auto& clock = Clock();
    // The backlog is the time that no step has covered yet: 0.005 s of a 0.02 s step gives 0.25.
    // The clamp also holds when the step was just made shorter than the backlog.
    return std::clamp(float(clock.stepBacklog / clock.fixedStep), 0.0f, 1.0f);
}

int TargetFrameRate() {
    return Clock().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less brings the default back, so the stored rate does not become zero here.
    Clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : FrameClock::defaultFrameRate;
}

}  // namespace Pelmora::Time
