#pragma once

// What the listener hears: one volume over every source, and a pause for all of them, as while an advertisement
// plays. Sources keep their own volume and pause beneath these.
namespace Pelmora::Audio {

// 0 to 1.
float Volume();
void SetVolume(float volume);

bool IsPaused();
void SetPaused(bool paused);

// False when the game runs silent: without a window, or where no sound device would open.
bool HasDevice();

}  // namespace Pelmora::Audio
