#pragma once

namespace Pelmora::Tutorial {

// What the tutorial asks of the player; one overlay and one touch rule each.
enum class TutorialStep { None = 0, AddSpeed = 1, ReleaseFinger = 2, Dive = 3, Fly = 4 };

// How the tutorial is shown: one step at a time along the level, or every step on one screen at "GO!".
enum class TutorialVariant { None = 0, Steps = 1, OneScreen = 2 };

}  // namespace Pelmora::Tutorial
