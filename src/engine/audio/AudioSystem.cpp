/*
 * Keeps one voice for each sound started and, where it can, a mixer channel to make it heard. Play
 * adds voices, Stop only marks them as ended, and the update in the Effects phase applies pauses
 * and volumes, advances the timing and removes what has ended. A voice without a channel is timed
 * by its clip's length instead. Decoded chunks belong to the clip cache and are freed in Shutdown,
 * after every voice has let go of its channel.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"

namespace Pelmora {
namespace {

constexpr int mixRate = 44100;      // samples per second
constexpr int mixChannels = 2;      // stereo
constexpr int mixChunkSize = 1024;  // samples mixed at a time: about 23 ms of delay
constexpr int voiceChannels = 32;   // sounds that can be heard at once

// The length of a decoded chunk in the mixer's format.
float DurationOf(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerSample = int(SDL_AUDIO_BITSIZE(format)) / 8;
    // The chunk's length is in bytes: 176400 of them at 44100 Hz, 2 channels and 2 bytes a sample
    // last 1 second.
    return float(double(chunk.alen) / (double(frequency) * channels * bytesPerSample));
}

}  // namespace

AudioSystem::AudioSystem() {
    OpenMixer();
    // The handler holds this object, so the destructor cancels the subscription.
    pauseSubscription = Runtime::Current().pauseChanged.Subscribe([this](bool paused) { appPaused = paused; });
}

AudioSystem::~AudioSystem() {
    pauseSubscription.Cancel();
    // Made while the runtime was shutting down, it was not asked to shut down itself.
    Shutdown();
}

void AudioSystem::OpenMixer() {
    // Without a window the mixer runs on a driver that plays nowhere, so that clips still decode and have lengths.
    const bool headless = Runtime::Current().Options().headless;
    const auto open = [](bool silent) {
        if (silent) {
            // SDL reads the hint when its audio starts, so it must be set or reset before the next
            // call.
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        } else {
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, mixChannels, mixChunkSize) == 0) return true;
        // Undoes the start above, so that the silent attempt can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    device = !headless && open(false);
    if (!headless && !device)
        Console::Warning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
    // An open mixer without a device is the silent case: clips decode, but no voice is given a
    // channel.
    mixerOpen = device || open(true);
    if (!mixerOpen) {
        Console::Warning(fmt::format("The sound mixer would not open: {}", Mix_GetError()));
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(voiceChannels);
    channelsInUse.assign(voiceChannels, false);
}

void AudioSystem::Shutdown() {
    for (Voice& voice : voices) End(voice);
    voices.clear();
    // Sources destroyed after this stay silent.
    device = false;
    if (!mixerOpen) return;
    for (auto& [name, clip] : clips) {
        // Copies of a clip may outlive the mixer. They share this data, so clearing the pointer
        // keeps them from reaching a freed chunk.
        if (clip->chunk) Mix_FreeChunk(std::exchange(clip->chunk, nullptr));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

std::shared_ptr<const AudioClipData> AudioSystem::Load(std::string_view name) {
    // Only successes are cached, so a name that failed is tried, and warned about, again on the
    // next load.
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const auto path = Resources::FindPath(name);
    if (!path) {
        Console::Warning(fmt::format("There is no sound \"{}\"", name));
        return nullptr;
    }
    if (!mixerOpen) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
    if (!chunk) {
        Console::Warning(fmt::format("The sound \"{}\" cannot be decoded: {}", name, Mix_GetError()));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClipData>(
        AudioClipData{.name = std::string(name), .duration = DurationOf(*chunk), .chunk = chunk});
    clips.emplace(name, clip);
    return clip;
}

int AudioSystem::FreeChannel() const {
    const auto free = std::find(channelsInUse.begin(), channelsInUse.end(), false);
    return free == channelsInUse.end() ? -1 : int(free - channelsInUse.begin());
}

void AudioSystem::Play(AudioSource& source, const AudioClip& clip, bool loop, float volumeScale, bool ownClip) {
    // Restarting the own clip replaces its voice, while one-shots of the same source play on.
    if (ownClip) Stop(source, true);
    Voice voice{.source = source,
                .clip = clip.Data(),
                .ownClip = ownClip,
                .loop = loop,
                .volumeScale = volumeScale,
                .startFrame = Time::FrameCount()};
    if (device && voice.clip->chunk) {
        voice.channel = FreeChannel();
        // The mixer counts extra repeats: -1 loops without end and 0 plays once.
        if (voice.channel >= 0 && Mix_PlayChannel(voice.channel, voice.clip->chunk, loop ? -1 : 0) >= 0) {
            channelsInUse[voice.channel] = true;
            ApplyVolume(voice);
            // ApplyPause acts only when the pause changes, so a sound started during one has to be
            // held here.
            if (pauseApplied) Mix_Pause(voice.channel);
        } else {
            // With no channel the voice is still kept and timed, so the source reports playing for
            // the clip's length.
            voice.channel = -1;
        }
    }
    voices.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source, bool ownClipOnly) {
    for (Voice& voice : voices) {
        if (voice.source == &source && (voice.ownClip || !ownClipOnly)) End(voice);
    }
}

void AudioSystem::SetPaused(const AudioSource& source, bool pause) {
    for (Voice& voice : voices) {
        if (voice.source != &source || voice.ended || voice.paused == pause) continue;
        voice.paused = pause;
        if (voice.channel < 0) continue;
        if (pause) {
            Mix_Pause(voice.channel);
        } else if (!pauseApplied) {
            // During a global pause only the voice's own flag changes; ApplyPause resumes the
            // channel when that pause ends.
            Mix_Resume(voice.channel);
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    // Reads the requested flags, not the applied one, so a pause counts at once and not from the
    // next update.
    if (paused || appPaused) return false;
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) {
        return voice.source == &source && !voice.ended && !voice.paused && !IsOver(voice);
    });
}

bool AudioSystem::IsOver(const Voice& voice) const {
    if (voice.loop) return false;
    // A paused channel still counts as playing for SDL_mixer, so a pause is not taken for the end.
    if (voice.channel >= 0) return Mix_Playing(voice.channel) == 0;
    // The small margin absorbs rounding in the sum of frame times, which could otherwise cost one
    // more frame.
    return voice.elapsed + 1e-6 >= voice.clip->duration;
}

void AudioSystem::End(Voice& voice) {
    if (voice.ended) return;
    // The voice stays in the list until Update erases it, so callers may end voices while looping
    // over them.
    voice.ended = true;
    if (voice.channel < 0) return;
    Mix_HaltChannel(voice.channel);
    channelsInUse[voice.channel] = false;
    voice.channel = -1;
}

void AudioSystem::ApplyVolume(const Voice& voice) const {
    const AudioSource* source = voice.source.Get();
    if (voice.channel < 0 || !source) return;
    // Source volume 0.5, scale 1 and global volume 0.5 give 0.25, which is 32 of the mixer's 128.
    // The scale itself has no limit, so the product is clamped again below.
    const float level = source->mute ? 0 : Clamp01(source->volume) * voice.volumeScale * Clamp01(volume);
    Mix_Volume(voice.channel, int(std::lround(Clamp01(level) * MIX_MAX_VOLUME)));
}

void AudioSystem::ApplyPause() {
    const bool wanted = paused || appPaused;
    if (wanted == pauseApplied) return;
    // Recorded even without a device, because Update stops the timing of silent voices by this
    // flag.
    pauseApplied = wanted;
    if (!device) return;
    for (const Voice& voice : voices) {
        // A voice paused by its own source stays held when the global pause ends.
        if (voice.channel < 0 || voice.paused) continue;
        if (wanted) {
            Mix_Pause(voice.channel);
        } else {
            Mix_Resume(voice.channel);
        }
    }
}

void AudioSystem::Run(FramePhase phase) {
    if (phase == FramePhase::Effects) Update();
}

void AudioSystem::Update() {
    // Comes first, so that the frame in which a pause begins adds nothing to the elapsed times.
    ApplyPause();
    const std::int64_t frame = Time::FrameCount();
    for (Voice& voice : voices) {
        // The source has been destroyed; without this a looping voice would never end.
        if (!voice.source) End(voice);
        if (voice.ended) continue;
        // A sound started during this frame is heard from its end on.
        if (!pauseApplied && !voice.paused && voice.startFrame != frame) voice.elapsed += Time::RealDelta();
        if (IsOver(voice)) {
            End(voice);
        } else {
            ApplyVolume(voice);
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
}

}  // namespace Pelmora
