#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace Pelmora::SoundGen {

// One file that the game loads as "audio/" + name + ".wav".
struct Sound {
    std::string name;
    std::function<Buffer()> make;
};

// The interface's clicks and chimes, the coins, the glass and the boost.
std::vector<Sound> Effects();

// The menu tune, one seamless loop.
Buffer MenuMusic();

// Every effect is levelled to this loudness, and the music below it, so that none stands out.
inline constexpr float effectLoudness = 0.22f;
inline constexpr float musicLoudness = 0.14f;
inline constexpr float peakLimit = 0.89f;  // about -1 dB of full scale

}  // namespace Pelmora::SoundGen
