#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Pelmora {

// Plays clips from a scene object: its own clip, which it may loop, and any number of one-shots on top. A source that
// is disabled, or whose object is inactive, is silent and plays nothing that it is asked to.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;  // 0 to 1; may change, and be tweened, while the clip plays
    bool loop = false;
    bool mute = false;

    // Plays `clip` from its start, ending what of it was playing.
    void Play();

    // Ends everything that the source plays.
    void Stop();

    // Holds everything that the source plays, to go on from there.
    void Pause();
    void UnPause();

    // Plays `once` to its end beside whatever else plays, at `volume` times the source's.
    void PlayOneShot(const AudioClip& once, float volumeScale = 1);

    // True while any clip of the source sounds; false while paused.
    bool IsPlaying() const;

    void Bind(Fields& fields) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Whether the source has ever played, so that one that never did leaves the mixer unopened.
    bool played = false;
};

namespace Tweens {

// A fade of the source's volume.
Tween Volume(AudioSource& source, float to, float duration);

}  // namespace Tweens

}  // namespace Pelmora
