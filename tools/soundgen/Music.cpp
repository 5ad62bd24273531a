/*
 * Renders the menu tune as eight bars of 2 s, a loop of 16 s. Each bar's chord is turned into
 * notes for pad, bass and melody, and the drums go on top, all summed into one buffer. Parts may
 * ring past their bar, since the samples add up and the buffer wraps round. The level is set once,
 * on the finished mix.
 */
#include <array>

#include "Sounds.h"

namespace Pelmora::SoundGen {
namespace {

constexpr double beat = 0.5;  // s: 120 beats a minute, a whole number of samples a beat
constexpr int beatsPerBar = 4;
constexpr double bar = beat * beatsPerBar;

// The roots of the eight bars (MIDI notes), each with a major or minor triad.
struct Chord {
    int root;
    bool minor;
};
constexpr std::array<Chord, 8> progression{{
    {60, false},
    {67, false},
    {69, true},
    {65, false},  // C G Am F
    {60, false},
    {67, false},
    {65, false},
    {67, false},  // C G F G
}};

// Root, third, fifth and octave: the A minor chord on 69 gives 69, 72, 76, 81.
std::array<int, 4> ChordTones(Chord chord) {
    return {chord.root, chord.root + (chord.minor ? 3 : 4), chord.root + 7, chord.root + 12};
}

void Pad(Buffer& buffer, double start, Chord chord) {
    const auto tones = ChordTones(chord);
    for (int i = 0; i < 3; ++i) {
        // An octave below the chord. Each pad lasts 2.3 s and starts its release at 1.85 s, so it
        // fades out under the next one's attack.
        AddTone(buffer, start,
                {.frequency = NoteFrequency(tones[std::size_t(i)] - 12),
                 .attack = 0.25,
                 .decay = 3,
                 .length = bar + 0.3,
                 .release = 0.45,
                 .level = 0.16f,
                 .harmonics = {1, 0.35f, 0.12f},
                 .vibrato = 0.0025});
    }
}

void Bass(Buffer& buffer, double start, Chord chord) {
    const double frequency = NoteFrequency(chord.root - 24);
    // In beats: the notes start 0, 0.75, 1 and 1.75 s into the bar.
    for (const double at : {0.0, 1.5, 2.0, 3.5}) {
        AddTone(buffer, start + at * beat,
                {.frequency = frequency,
                 .attack = 0.005,
                 .decay = 0.3,
                 .length = 0.45,
                 .release = 0.08,
                 .level = 0.45f,
                 .harmonics = {1, 0.45f, 0.2f, 0.08f}});
    }
}

// An arpeggio of eighths over the chord, rising in the second half of the tune.
void Melody(Buffer& buffer, double start, Chord chord, int barIndex) {
    // Indices into the four chord tones, so none may exceed 3; C plays 60, 67, 64, 72, 67, 64, 72,
    // 67.
    static constexpr std::array<int, 8> pattern{0, 2, 1, 3, 2, 1, 3, 2};
    const auto tones = ChordTones(chord);
    const int lift = barIndex >= 4 ? 12 : 0;
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        const int note = tones[std::size_t(pattern[step])] + lift;
        AddTone(buffer, start + double(step) * beat / 2,
                {.frequency = NoteFrequency(note),
                 .attack = 0.003,
                 .decay = 0.14,
                 .length = 0.6,
                 .level = step % 2 == 0 ? 0.24f : 0.17f,
                 .harmonics = {1, 0.25f, 0.3f, 0.05f}});
    }
}

void Drums(Buffer& buffer, double start, Noise& noise) {
    for (int b = 0; b < beatsPerBar; ++b) {
        const double at = start + b * beat;
        if (b % 2 == 0) {
            // Falls from 120 to 48 Hz over its 0.3 s.
            AddTone(buffer, at,
                    {.frequency = 120, .attack = 0.001, .decay = 0.09, .length = 0.3, .level = 0.7f, .glide = 0.6});
        } else {
            AddNoise(buffer, at, 0.2, 0.001, 0.05, 3500, 0.35f, noise);
        }
        AddNoise(buffer, at + beat / 2, 0.05, 0.0005, 0.015, 9000, 0.12f, noise);
    }
}

}  // namespace

Buffer MenuMusic() {
    // The last pad runs from 14 to 16.3 s, so its final 0.3 s lands on the opening.
    Buffer buffer(bar * double(progression.size()), true);
    Noise noise(71);
    for (std::size_t i = 0; i < progression.size(); ++i) {
        const double start = bar * double(i);
        Pad(buffer, start, progression[i]);
        Bass(buffer, start, progression[i]);
        Melody(buffer, start, progression[i], int(i));
        Drums(buffer, start, noise);
    }
    Level(buffer, musicLoudness, peakLimit);
    return buffer;
}

}  // namespace Pelmora::SoundGen
