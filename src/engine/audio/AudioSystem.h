#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

struct Mix_Chunk;

namespace Pelmora {

class AudioSource;

struct AudioClipData {
    std::string name;
    float duration = 0;  // seconds
    // Owned by the audio system, and freed when it shuts down; null without a mixer.
    Mix_Chunk* chunk = nullptr;
};

// The mixer and what plays on it. Every sound is also timed on the real clock of the frames, so that without a device
// a source reports playing, and then finishing, just as it would with one.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    void Run(FramePhase phase) override;
    void Shutdown() override;

    // Null where the resource is missing or cannot be decoded.
    std::shared_ptr<const AudioClipData> Load(std::string_view name);

    void Play(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale, bool ownClip);
    void Stop(const AudioSource& source, bool ownClipOnly);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

    float volume = 1;
    bool paused = false;
    bool HasDevice() const { return device; }

private:
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClipData> clip;
        bool ownClip = false;  // the source's clip, not a one-shot
        bool loop = false;
        bool paused = false;
        float volumeScale = 1;
        double elapsed = 0;  // seconds heard so far
        std::int64_t startFrame = 0;
        int channel = -1;  // none when silent or when every channel is taken
        bool ended = false;
    };

    void OpenMixer();
    bool IsOver(const Voice& voice) const;
    void Update();
    void End(Voice& voice);
    void ApplyPause();
    void ApplyVolume(const Voice& voice) const;
    int FreeChannel() const;

    std::map<std::string, std::shared_ptr<AudioClipData>, std::less<>> clips;
    std::vector<Voice> voices;
    std::vector<bool> channelsInUse;
    Subscription pauseSubscription;
    bool mixerOpen = false;
    bool device = false;        // sound can be heard
    bool appPaused = false;     // the host paused the game
    bool pauseApplied = false;  // what the mixer was last told
};

}  // namespace Pelmora
