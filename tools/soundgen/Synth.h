#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The few building blocks from which the game's sounds are made: a mono buffer at one rate, tones, noise and
// envelopes, levelling and WAV output. Times are in seconds, frequencies in hertz, levels as linear amplitude.
namespace Pelmora::SoundGen {

inline constexpr int sampleRate = 44100;
inline constexpr double pi = 3.14159265358979323846;

struct Buffer {
    std::vector<float> samples;
    // A loop wraps what rings on past its end back onto its start, so that it joins without a click.
    bool loops = false;

    explicit Buffer(double seconds, bool loops = false);
    double Seconds() const { return double(samples.size()) / sampleRate; }
    // Adds to the sample at `index`, wrapping for a loop and dropping what falls outside otherwise.
    void Add(std::int64_t index, float value);
};

// A small deterministic generator, so that every build makes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float Next();  // uniform in -1..1
    float Uniform(float low, float high);

private:
    std::uint32_t state;
};

// A note of harmonics with a percussive envelope: an attack, then an exponential decay of `decay` seconds per e-fold.
struct Tone {
    double frequency = 440;
    double attack = 0.004;
    double decay = 0.2;
    double length = 0.5;
    double release = 0.006;  // the fade that ends it, within its length
    float level = 1;
    // Amplitudes of the harmonics 1, 2, 3...; higher ones also decay faster, as in a plucked or struck body.
    std::vector<float> harmonics{1};
    double glide = 0;    // fraction of the frequency by which it falls over its length
    double vibrato = 0;  // depth as a fraction of the frequency, at 5 Hz
};

void AddTone(Buffer& buffer, double start, const Tone& tone);

// White noise through a one-pole low-pass at `cutoff`, with the same attack and decay as a tone.
void AddNoise(Buffer& buffer, double start, double length, double attack, double decay, double cutoff, float level,
              Noise& noise);

// Scales the buffer so that its loudness (root mean square over its loudest tenth of a second) meets `rms`, and lower
// again if any sample would come nearer full scale than `peak`.
void Level(Buffer& buffer, float rms, float peak);

// A short fade at each end of a one-shot, so that it neither starts nor stops with a step.
void FadeEnds(Buffer& buffer);

// 16-bit mono PCM.
void WriteWav(const Buffer& buffer, const std::string& path);

double NoteFrequency(int midiNote);

}  // namespace Pelmora::SoundGen
