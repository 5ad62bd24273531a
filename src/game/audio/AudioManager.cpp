#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Pelmora {
namespace {

constexpr float musicFadeSeconds = 0.3f;

void FadeMusic(const Ref<AudioSource>& music, float volume) {
    if (music) Tweens::Volume(*music, volume, musicFadeSeconds).SetEase(Ease::InOutSine);
}

}  // namespace

void AudioManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, audioSourceUi, audioSourceMusic);
    PELMORA_BIND_OPTIONAL(fields, menuMusic, coinSample, coinsAppear, coinsHide, buttonClick, coinClick,
                          congratulationsPopup, buySample, coin1show, sfxGlassShatter);
}

void AudioManager::MusicMenuFadeIn() {
    FadeMusic(audioSourceMusic, 1);
}

void AudioManager::MusicMenuFadeOut() {
    FadeMusic(audioSourceMusic, 0);
}

void AudioManager::PlayButtonClick() {
    if (audioSourceUi && buttonClick) audioSourceUi->PlayOneShot(buttonClick);
}

}  // namespace Pelmora
