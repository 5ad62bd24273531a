#pragma once

#include <cstdint>

// The game's clocks, in seconds. Scaled time follows the time scale and skips what a long frame cannot catch up on.
namespace Pelmora::Time {

// The scaled length of this frame; during a physics step, the length of the step.
float Delta();
float RealDelta();

// Since start-up, at the start of this frame.
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);

// How far this frame lies between the last physics step and the next, 0 to 1.
float StepFraction();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Pelmora::Time
