#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Pelmora {

class AudioSource;

// The scene singleton that owns the interface's and the music's sources and the game's clips. The music source loops
// the scene's tune from the first frame, silent until the menu fades it in; screens play their one-shots on
// audioSourceUi.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    Ref<AudioSource> audioSourceUi;
    Ref<AudioSource> audioSourceMusic;
    AudioClip menuMusic, coinSample, coinsAppear, coinsHide, buttonClick, coinClick, congratulationsPopup, buySample,
        coin1show, sfxGlassShatter;

    void Bind(Fields& fields) override;

    // The music's volume to 1 or to 0, over 0.3 s of real time, so that a paused or slowed game still fades. A new
    // fade takes over from one under way.
    void MusicMenuFadeIn();
    void MusicMenuFadeOut();

    // The click of a released button.
    void PlayButtonClick();

    // `clip` once on the interface source, beside whatever else it plays.
    void PlayUi(const AudioClip& clip);

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void FadeMusic(float volume);

    Tween musicFade;
};

}  // namespace Pelmora
