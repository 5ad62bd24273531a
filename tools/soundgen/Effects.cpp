/*
 * Builds the short effects out of bells, plain tones and filtered noise. Each one fills a buffer
 * of its own; the one-shots then pass through Finished, while the looping one sets its level
 * itself. Any noise comes from a generator started on a constant within the effect, so a sound
 * comes out the same whatever was made before it. The table at the end ties each maker to its
 * name.
 */
#include <cmath>

#include "Sounds.h"

namespace Pelmora::SoundGen {
namespace {

// A bright bell: a strong fundamental with inharmonic-sounding upper partials that die fast.
Tone Bell(double frequency, double decay, float level = 1) {
    // At five decay times the fundamental is down to e^-5, under 1%, so ending the tone there is
    // hardly heard. The zeros leave only harmonics 1, 3, 5 and 7.
    return {.frequency = frequency,
            .attack = 0.002,
            .decay = decay,
            .length = decay * 5,
            .level = level,
            .harmonics = {1.f, 0.f, 0.35f, 0.f, 0.15f, 0.f, 0.06f}};
}

Buffer Finished(Buffer buffer) {
    // The fade comes first, so that Level measures the samples with their ends already shaped.
    FadeEnds(buffer);
    Level(buffer, effectLoudness, peakLimit);
    return buffer;
}

Buffer ButtonClick() {
    Buffer buffer(0.09);
    Noise noise(11);
    AddTone(buffer, 0, {.frequency = 1250, .attack = 0.001, .decay = 0.012, .length = 0.08, .harmonics = {1, 0.3f}});
    AddTone(buffer, 0, {.frequency = 620, .attack = 0.001, .decay = 0.02, .length = 0.08, .level = 0.5f});
    AddNoise(buffer, 0, 0.03, 0.0005, 0.004, 6000, 0.3f, noise);
    return Finished(std::move(buffer));
}

Buffer CoinSample() {
    Buffer buffer(0.45);
    AddTone(buffer, 0, Bell(NoteFrequency(88), 0.05, 0.8f));  // E7
    // This bell ends at 0.06 + 5 * 0.08 = 0.46 s; Buffer::Add drops what falls past the 0.45 s
    // buffer.
    AddTone(buffer, 0.06, Bell(NoteFrequency(93), 0.08));     // A7
    return Finished(std::move(buffer));
}

Buffer CoinsAppear() {
    Buffer buffer(0.75);
    const int notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
    for (int i = 0; i < 5; ++i) AddTone(buffer, 0.05 * i, Bell(NoteFrequency(notes[i]), 0.07, 0.6f + 0.1f * float(i)));
    return Finished(std::move(buffer));
}

Buffer CoinsHide() {
    Buffer buffer(0.45);
    Noise noise(23);
    // The glide takes 45% off the pitch by the tone's end: 1400 Hz sinks to 770 Hz.
    AddTone(buffer, 0,
            {.frequency = 1400,
             .attack = 0.01,
             .decay = 0.12,
             .length = 0.4,
             .level = 0.6f,
             .harmonics = {1, 0.2f},
             .glide = 0.45});
    AddNoise(buffer, 0, 0.3, 0.04, 0.07, 2500, 0.5f, noise);
    return Finished(std::move(buffer));
}

Buffer CoinClick() {
    Buffer buffer(0.16);
    AddTone(buffer, 0, Bell(NoteFrequency(96), 0.025));  // C7
    return Finished(std::move(buffer));
}

Buffer CoinShow() {
    Buffer buffer(0.5);
    AddTone(buffer, 0, Bell(NoteFrequency(91), 0.09));  // G6
    AddTone(buffer, 0, Bell(NoteFrequency(103), 0.05, 0.3f));
    return Finished(std::move(buffer));
}

Buffer Congratulations() {
    Buffer buffer(1.4);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6, then the chord rings
    for (int i = 0; i < 4; ++i) {
        AddTone(buffer, 0.09 * i,
                {.frequency = NoteFrequency(notes[i]),
                 .attack = 0.006,
                 .decay = 0.3,
                 .length = 1.2,
                 .level = 0.7f,
                 .harmonics = {1, 0.5f, 0.3f, 0.15f},
                 .vibrato = 0.003});
    }
    // A quiet run of bells in whole tones, from C7 up, starts at 0.4 s, after the fourth chord
    // note has entered at 0.27 s.
    for (int i = 0; i < 5; ++i) AddTone(buffer, 0.4 + 0.04 * i, Bell(NoteFrequency(96 + 2 * i), 0.06, 0.25f));
    return Finished(std::move(buffer));
}

Buffer BuySample() {
    Buffer buffer(0.7);
    Noise noise(37);
    AddNoise(buffer, 0, 0.05, 0.001, 0.015, 4000, 0.7f, noise);  // the drawer's thump
    AddTone(buffer, 0.04, Bell(NoteFrequency(84), 0.08));        // C6
    AddTone(buffer, 0.14, Bell(NoteFrequency(91), 0.12));        // G6
    return Finished(std::move(buffer));
}

Buffer GlassShatter() {
    Buffer buffer(1.0);
    Noise noise(41);
    AddNoise(buffer, 0, 0.9, 0.001, 0.12, 9000, 1.f, noise);
    AddNoise(buffer, 0, 0.2, 0.001, 0.03, 1200, 0.8f, noise);  // the impact's body
    // Shards: short high rings scattered over the fall.
    for (int i = 0; i < 28; ++i) {
        // The power crowds the shards towards the impact: a draw of 0.5 becomes 0.33 and starts at
        // about 0.22 s. The latest starts at 0.66 s and ends by 0.86 s, within the buffer.
        const double start = 0.01 + std::pow(double(noise.Uniform(0, 1)), 1.6) * 0.65;
        const double frequency = noise.Uniform(2500, 7500);
        AddTone(buffer, start,
                {.frequency = frequency,
                 .attack = 0.0005,
                 .decay = noise.Uniform(0.01f, 0.04f),
                 .length = 0.2,
                 .level = noise.Uniform(0.15f, 0.45f),
                 .harmonics = {1, 0, 0.3f}});
    }
    return Finished(std::move(buffer));
}

// A jet's roar: filtered noise over a low hum, looping seamlessly (every part repeats a whole number of times).
Buffer Boost() {
    constexpr double length = 2.0;
    Buffer buffer(length, true);
    Noise noise(53);
    // The low-pass runs round the loop twice so that its state at the join is the one it had at the start.
    std::vector<float> white(buffer.samples.size());
    // The noise is kept because both passes must filter the same samples; only the second is
    // written.
    for (float& s : white) s = noise.Next();
    const double smoothing = 1 - std::exp(-2 * pi * 900.0 / sampleRate);
    double filtered = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < white.size(); ++i) {
            filtered += smoothing * (white[i] - filtered);
            if (pass == 1) buffer.samples[i] = float(filtered) * 2.5f;
        }
    }
    // A pitch or wobble added here must be a multiple of 0.5 Hz to close on itself in 2 s.
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double wobble = 1 + 0.15 * std::sin(2 * pi * 3 * t);  // 3 Hz: six whole cycles a loop
        double hum = 0;
        for (int h = 1; h <= 6; ++h) hum += std::sin(2 * pi * 55.0 * h * t) / h;  // 55 Hz: 110 cycles a loop
        buffer.samples[i] = float((buffer.samples[i] + 0.35 * hum) * wobble);
    }
    // No FadeEnds here: it would put a dip to silence at every join.
    Level(buffer, effectLoudness * 0.8f, peakLimit);
    return buffer;
}

}  // namespace

// The makers are stored uncalled; each runs when its make is called.
std::vector<Sound> Effects() {
    return {
        {"buttonClick", ButtonClick},
        {"coinSample", CoinSample},
        {"coinsAppear", CoinsAppear},
        {"coinsHide", CoinsHide},
        {"coinClick", CoinClick},
        {"coin1show", CoinShow},
        {"congratulationsPopup", Congratulations},
        {"buySample", BuySample},
        {"sfxGlassShatter", GlassShatter},
        {"boost", Boost},
    };
}

}  // namespace Pelmora::SoundGen
