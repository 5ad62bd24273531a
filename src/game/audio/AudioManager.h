#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class AudioSource;

// The interface's and the music's sources and the game's clips. Screens play their one-shots on audioSourceUi.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    Ref<AudioSource> audioSourceUi;
    Ref<AudioSource> audioSourceMusic;
    AudioClip menuMusic, coinSample, coinsAppear, coinsHide, buttonClick, coinClick, congratulationsPopup, buySample,
        coin1show, sfxGlassShatter;

    void Bind(Fields& fields) override;

    // The menu music's volume to 1 or 0, over 0.3 s.
    void MusicMenuFadeIn();
    void MusicMenuFadeOut();
    // The click of a released button.
    void PlayButtonClick();

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Pelmora
