/*
 * Sums tones and noise into sample buffers, sets their loudness and writes them as 16-bit mono WAV
 * files. AddTone and AddNoise add through Buffer::Add, so sounds may overlap and come in any
 * order, save that bursts sharing a Noise each take the next stretch of its sequence. Level and
 * FadeEnds rescale the samples in place, so they belong after the last sound is added.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Pelmora::SoundGen {
namespace {

constexpr double endFade = 0.006;        // s, at the end of every tone and at both ends of a one-shot
constexpr double levelWindow = 0.1;      // s, over which loudness is measured
constexpr double vibratoRate = 5;        // Hz
constexpr double overtoneDamping = 0.6;  // each harmonic decays this much faster than the one below

void PutLittleEndian(std::FILE* file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xFF), file);
}

}  // namespace

Buffer::Buffer(double seconds, bool loops)
    : samples(std::size_t(std::llround(seconds * sampleRate)), 0.f), loops(loops) {}

void Buffer::Add(std::int64_t index, float value) {
    const auto size = std::int64_t(samples.size());
    // The second modulo lifts a negative remainder: in 100 samples, -5 becomes 95 and 205 becomes
    // 5.
    if (loops) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) samples[std::size_t(index)] += value;
}

// A zero state would stay zero for good, so the seed must not be 0.
float Noise::Next() {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(double(state) / 2147483647.5 - 1.0);
}

float Noise::Uniform(float low, float high) {
    return low + (Next() * 0.5f + 0.5f) * (high - low);
}

void AddTone(Buffer& buffer, double start, const Tone& tone) {
    const auto first = std::int64_t(std::llround(start * sampleRate));
    const auto count = std::int64_t(tone.length * sampleRate);
    std::vector<double> phases(tone.harmonics.size(), 0.0);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double progress = t / tone.length;
        double frequency = tone.frequency * (1 - tone.glide * progress);
        frequency *= 1 + tone.vibrato * std::sin(2 * pi * vibratoRate * t);
        const double attack = std::min(1.0, t / tone.attack);
        const double release = std::min(1.0, (tone.length - t) / std::max(tone.release, endFade));
        double value = 0;
        for (std::size_t h = 0; h < tone.harmonics.size(); ++h) {
            const double partial = frequency * double(h + 1);
            // Partials near half the sample rate would fold back as false lower tones; those after
            // this one are higher still, so the loop ends.
            if (partial > sampleRate * 0.45) break;
            // Phase is summed step by step, since the frequency moves with glide and vibrato; a
            // sine of frequency times t would stray from the pitch asked for.
            phases[h] += 2 * pi * partial / sampleRate;
            const double decay = std::exp(-t * (1 + overtoneDamping * double(h)) / tone.decay);
            value += tone.harmonics[h] * decay * std::sin(phases[h]);
        }
        buffer.Add(first + i, float(value * attack * release * tone.level));
    }
}

void AddNoise(Buffer& buffer, double start, double length, double attack, double decay, double cutoff, float level,
              Noise& noise) {
    const auto first = std::int64_t(std::llround(start * sampleRate));
    const auto count = std::int64_t(length * sampleRate);
    // One-pole low-pass: a lower cutoff gives a smaller step towards each new sample, and so a
    // duller noise.
    const double smoothing = 1 - std::exp(-2 * pi * cutoff / sampleRate);
    double filtered = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        filtered += smoothing * (noise.Next() - filtered);
        const double envelope =
            std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (length - t) / endFade);
        buffer.Add(first + i, float(filtered * envelope * level));
    }
}

void Level(Buffer& buffer, float rms, float peak) {
    const auto window = std::size_t(levelWindow * sampleRate);
    double loudest = 0;
    double sum = 0;
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        sum += double(buffer.samples[i]) * buffer.samples[i];
        if (i >= window) sum -= double(buffer.samples[i - window]) * buffer.samples[i - window];
        loudest = std::max(loudest, sum / double(std::min(i + 1, window)));
    }
    float highest = 0;
    for (const float s : buffer.samples) highest = std::max(highest, std::abs(s));
    // Silence has no gain to find and would divide by zero.
    if (loudest <= 0 || highest <= 0) return;
    // The smaller gain wins: with a loudest stretch of 0.1 and a peak of 0.5, 0.22 asks for 2.2
    // but 0.89 allows 1.78.
    const float gain = std::min(rms / float(std::sqrt(loudest)), peak / highest);
    for (float& s : buffer.samples) s *= gain;
}

void FadeEnds(Buffer& buffer) {
    // At most half the buffer, so the two fades never overlap.
    const auto fade = std::min(buffer.samples.size() / 2, std::size_t(endFade * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        buffer.samples[i] *= gain;
        buffer.samples[buffer.samples.size() - 1 - i] *= gain;
    }
}

void WriteWav(const Buffer& buffer, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    const auto dataBytes = std::uint32_t(buffer.samples.size() * 2);
    std::fputs("RIFF", file);
    // 36 counts what follows this field before the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data header.
    PutLittleEndian(file, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file);
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);  // PCM
    PutLittleEndian(file, 1, 2);  // mono
    PutLittleEndian(file, sampleRate, 4);
    PutLittleEndian(file, sampleRate * 2, 4);
    PutLittleEndian(file, 2, 2);
    PutLittleEndian(file, 16, 2);
    std::fputs("data", file);
    PutLittleEndian(file, dataBytes, 4);
    for (const float s : buffer.samples) {
        // Clamped first, since a sample beyond 1 would not fit in 16 bits.
        const auto value = std::int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        PutLittleEndian(file, std::uint16_t(value), 2);
    }
    const bool failed = std::fclose(file) != 0;
    if (failed) throw std::runtime_error("cannot write " + path);
}

// Note 69 is 440 Hz and 12 notes double it: 81 gives 880.
double NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace Pelmora::SoundGen
