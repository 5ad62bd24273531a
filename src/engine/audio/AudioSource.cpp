/*
 * Turns a source's calls into requests to the AudioSystem, which holds the playing voices and
 * reads the source's volume and mute from its fields.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Pelmora {
namespace {

AudioSystem& Mixer() {
    return Runtime::Get<AudioSystem>();
}

}  // namespace

void AudioSource::Play() {
    if (!IsRunning() || !clip) return;
    played = true;
    Mixer().Play(*this, clip, loop, 1, true);
}

void AudioSource::Stop() {
    // Asking for the mixer could be what opens it, so a source that never played must not ask.
    if (played) Mixer().Stop(*this, false);
}

void AudioSource::Pause() {
    if (played) Mixer().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (played) Mixer().SetPaused(*this, false);
}

void AudioSource::PlayOneShot(const AudioClip& once, float volumeScale) {
    if (!IsRunning() || !once) return;
    played = true;
    Mixer().Play(*this, once, false, volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    return played && Mixer().IsPlaying(*this);
}

void AudioSource::Bind(Fields& fields) {
    PELMORA_BIND(fields, clip, volume, loop, mute);
}

void AudioSource::OnDisable() {
    // This ends one-shots as well as the own clip, and a second call from OnDestroy finds nothing
    // left to end.
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

namespace Tweens {

Tween Volume(AudioSource& source, float to, float duration) {
    // The mixer reads this field anew each frame, so the fade is heard in a clip already playing.
    return To(
        source, [&source] { return source.volume; }, [&source](float v) { source.volume = v; }, to, duration);
}

}  // namespace Tweens

}  // namespace Pelmora
