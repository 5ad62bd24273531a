/*
 * Checks the game's sounds: that the files load, that the shared layout wires them up, and how
 * music and button clicks play. Start builds a manager by hand, with one source for the interface
 * and one for music, and runs it past its first frame, after which the music plays at volume 0
 * until a fade raises it. The layout test does without Start and finds its manager through
 * AudioManager::instance.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    // The manager with its two sources, the music looping the menu tune, past its first frame.
    void Start() {
        {
            // Sources, clips and the manager's links are in place before this block closes and the
            // first frame runs.
            Construction building;
            SceneObject& object = SceneObject::Create("Audio Manager");
            ui = &SceneObject::Create("UI", &object).Add<AudioSource>();
            music = &SceneObject::Create("Music", &object).Add<AudioSource>();
            music->clip = AudioClip::Load("audio/menuMusic.wav");
            music->loop = true;
            // The source starts at full volume, so the 0 seen after the first frame has to come
            // from the manager.
            music->volume = 1;
            manager = &object.Add<AudioManager>();
            manager->audioSourceUi = ui;
            manager->audioSourceMusic = music;
            manager->buttonClick = AudioClip::Load("audio/buttonClick.wav");
        }
        RunFrames();
    }

    AudioManager* manager = nullptr;
    AudioSource* ui = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(AudioManagerTest, EverySoundIsMadeAndLoads) {
    for (const char* name : {"buttonClick", "coinSample", "coinsAppear", "coinsHide", "coinClick", "coin1show",
                             "congratulationsPopup", "buySample", "sfxGlassShatter", "boost", "menuMusic"}) {
        const AudioClip clip = AudioClip::Load(std::string("audio/") + name + ".wav");
        ASSERT_TRUE(clip) << name;
        // The bounds catch a clip that is nearly empty or far too long.
        EXPECT_GT(clip.Duration(), 0.05f) << name;
        EXPECT_LT(clip.Duration(), 20.f) << name;
    }
}

TEST_F(AudioManagerTest, TheSharedLayoutWiresEveryClipAndLoopsTheTune) {
    RegisterEverything();
    Layout::Load("audio/audio-manager.json");
    RunFrames();
    ASSERT_TRUE(AudioManager::instance);
    const AudioManager& loaded = *AudioManager::instance;
    for (const AudioClip* clip : {&loaded.menuMusic, &loaded.coinSample, &loaded.coinsAppear, &loaded.coinsHide,
                                  &loaded.buttonClick, &loaded.coinClick, &loaded.congratulationsPopup,
                                  &loaded.buySample, &loaded.coin1show, &loaded.sfxGlassShatter}) {
        EXPECT_TRUE(*clip);
    }
    ASSERT_TRUE(loaded.audioSourceUi && loaded.audioSourceMusic);
    EXPECT_TRUE(loaded.audioSourceMusic->loop);
    EXPECT_TRUE(loaded.audioSourceMusic->IsPlaying());
    EXPECT_EQ(loaded.audioSourceMusic->volume, 0);
}

TEST_F(AudioManagerTest, MusicPlaysSilentlyUntilFadedIn) {
    Start();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 0);
    // EverySoundIsMadeAndLoads holds menuMusic below 20 s, so this wait passes its end at least
    // once.
    RunSeconds(20);  // longer than the tune: it loops
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 0);
}

TEST_F(AudioManagerTest, MusicFadesOnRealTimeEvenWhileTheGameStands) {
    Start();
    // At scale 0 game time stands still, so a fade that counted it would not move.
    Time::SetScale(0);
    manager->MusicMenuFadeIn();
    RunSeconds(0.15f);
    // The volume is part way after 0.15 s and complete after 0.35 s: a sudden jump fails the first
    // checks, a slow fade the last.
    EXPECT_GT(music->volume, 0.2f);
    EXPECT_LT(music->volume, 0.8f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(music->volume, 1);

    // A fade out under way gives way to a fade in, and the last word holds.
    manager->MusicMenuFadeOut();
    RunSeconds(0.1f);
    manager->MusicMenuFadeIn();
    // This is long enough for the abandoned fade out to finish too; if it still ran, it would pull
    // the volume down.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(music->volume, 1);
    manager->MusicMenuFadeOut();
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(music->volume, 0);
}

TEST_F(AudioManagerTest, ButtonClickPlaysOnceOnTheInterfaceSource) {
    Start();
    manager->PlayButtonClick();
    RunFrames();
    EXPECT_TRUE(ui->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // The click has to end by itself after one pass, so its length plus a small margin is enough.
    RunSeconds(manager->buttonClick.Duration() + 0.05f);
    EXPECT_FALSE(ui->IsPlaying());

    // A clip that the scene left out plays nothing.
    manager->PlayUi(AudioClip());
    RunFrames();
    EXPECT_FALSE(ui->IsPlaying());
}

}  // namespace
}  // namespace Pelmora
