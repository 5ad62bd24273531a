/*
 * Keeps the scene's music and interface sounds behind a few calls: both menu fades pass through
 * FadeMusic and share one tween, and a missing source or clip is skipped.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Pelmora {
namespace {

constexpr float musicFadeSeconds = 0.3f;

}  // namespace

void AudioManager::Bind(Fields& fields) {
    PELMORA_BIND(fields, audioSourceUi, audioSourceMusic);
    PELMORA_BIND_OPTIONAL(fields, menuMusic, coinSample, coinsAppear, coinsHide, buttonClick, coinClick,
                          congratulationsPopup, buySample, coin1show, sfxGlassShatter);
}

void AudioManager::OnFirstFrame() {
    if (!audioSourceMusic) return;
    // The volume is zeroed before playback starts, so the tune is not heard before the first
    // fade-in.
    audioSourceMusic->volume = 0;
    audioSourceMusic->Play();
}

void AudioManager::MusicMenuFadeIn() {
    FadeMusic(1);
}

void AudioManager::MusicMenuFadeOut() {
    FadeMusic(0);
}

void AudioManager::FadeMusic(float volume) {
    if (!audioSourceMusic) return;
    // Two fades must not write the volume at once, as when the menu closes while its fade-in still
    // runs.
    musicFade.Kill();
    musicFade = Tweens::Volume(*audioSourceMusic, volume, musicFadeSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetClock(TweenClock::Real)
                    .SetLink(*this);
}

void AudioManager::PlayButtonClick() {
    PlayUi(buttonClick);
}

void AudioManager::PlayUi(const AudioClip& clip) {
    if (audioSourceUi && clip) audioSourceUi->PlayOneShot(clip);
}

}  // namespace Pelmora
