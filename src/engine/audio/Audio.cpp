/*
 * Passes the global sound settings to the runtime's one AudioSystem, whose next update carries a
 * new volume or pause to the sounds already playing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace Pelmora::Audio {
namespace {

AudioSystem& Mixer() {
    return Runtime::Get<AudioSystem>();
}

}  // namespace

float Volume() {
    return Mixer().volume;
}

void SetVolume(float volume) {
    // 1.5 is stored as 1.
    Mixer().volume = Clamp01(volume);
}

bool IsPaused() {
    return Mixer().paused;
}

void SetPaused(bool paused) {
    Mixer().paused = paused;
}

bool HasDevice() {
    return Mixer().HasDevice();
}

}  // namespace Pelmora::Audio
