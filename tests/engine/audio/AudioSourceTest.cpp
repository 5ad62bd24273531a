/*
 * Checks audio sources in a run without a sound device, by stepping time and asking whether they
 * still play. The tests share a clip of half a second, and many of their steps are measured
 * against its length. They cover looping, the two kinds of pause, one-shots, disabled sources,
 * volume fades and loading.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/DataNode.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

constexpr const char* toneName = "tests/audio/tone-half-second.wav";

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& MakeSource(const char* name = "Speaker") {
        AudioSource& source = SceneObject::Create(name).Add<AudioSource>();
        source.clip = tone;
        return source;
    }

    AudioClip tone = AudioClip::Load(toneName);
};

TEST_F(AudioSourceTest, SilentSourcesFinishOnTime) {
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_NEAR(tone.Duration(), 0.5f, 1e-3f);
    AudioSource& once = MakeSource();
    AudioSource& looped = MakeSource("Looped");
    looped.loop = true;
    once.Play();
    looped.Play();
    EXPECT_TRUE(once.IsPlaying());
    // Split on purpose: 0.45 falls short of the 0.5 second clip, and 0.05 more reaches its end.
    RunSeconds(0.45f);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.05f);
    EXPECT_FALSE(once.IsPlaying());
    // Four lengths of the clip, so a source that did not loop would have ended long before.
    RunSeconds(2);
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioSourceTest, PausesHoldTheRestOfTheClip) {
    AudioSource& own = MakeSource();
    AudioSource& other = MakeSource("Other");
    own.Play();
    other.Play();
    RunSeconds(0.25f);
    own.Pause();
    Audio::SetPaused(true);
    // Half the clip is left, so a whole second would finish both sources if either pause let time
    // run on.
    RunSeconds(1);
    EXPECT_FALSE(other.IsPlaying()) << "the listener's pause holds every source";
    Audio::SetPaused(false);
    // Lifting the listener's pause frees only the other source; the first is still held by its own
    // Pause.
    RunFrames(1);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_FALSE(own.IsPlaying());
    own.UnPause();
    // The first source is now at 0.45 and the other one frame further, both still within 0.5.
    RunSeconds(0.2f);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_TRUE(other.IsPlaying()) << "a frame ahead of the other";
    RunSeconds(0.05f);
    EXPECT_FALSE(own.IsPlaying());
    EXPECT_FALSE(other.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndADisabledSourcePlaysNothing) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    RunSeconds(0.25f);
    source.PlayOneShot(tone, 0.5f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << "stopping ends the one-shots too";

    source.PlayOneShot(tone);
    // Half of the one-shot is left, and it alone keeps the source playing, since the looping clip
    // was stopped above.
    RunSeconds(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(tone);
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    // The check after this also shows that a Play asked for while disabled is not made up for on
    // enabling.
    source.PlayOneShot(AudioClip());
    EXPECT_FALSE(source.IsPlaying()) << "an empty clip plays nothing";
}

TEST_F(AudioSourceTest, VolumeFadesAndDestroyedSources) {
    AudioSource& music = MakeSource("Music");
    music.volume = 0;
    music.loop = true;
    music.Play();
    Tweens::Volume(music, 1, 0.3f).SetEase(Ease::InOutSine);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(music.volume, 1);
    EXPECT_TRUE(music.IsPlaying());

    // No tween may be left behind once its target is gone.
    music.Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(AudioSourceTest, MissingClipsAreReported) {
    EXPECT_FALSE(AudioClip::Load("tests/audio/missing.wav"));
    EXPECT_TRUE(Logged("tests/audio/missing.wav"));
    EXPECT_EQ(AudioClip::Load(toneName), tone) << "loaded once";

    AudioClip read;
    // The name is read from a JSON string, hence the added quotes.
    Read(DataNode::Parse(std::string("\"") + toneName + "\"", "speaker.json"), read);
    EXPECT_EQ(read, tone);
    // A name that climbs to the parent folder is refused with an exception, whereas a missing file
    // is only logged and gives an empty clip.
    EXPECT_THROW(Read(DataNode::Parse("\"../secret.wav\"", "speaker.json"), read), DataError);
}

}  // namespace
}  // namespace Pelmora
