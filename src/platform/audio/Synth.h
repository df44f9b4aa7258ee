#pragma once
// A small synthesiser for making clips at start-up: band-limited oscillators,
// noise, pitch and filter sweeps, envelopes, echo, and step patterns for music.
// Everything is deterministic: the same recipe gives the same samples.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.8f, release = 0.05f;
    // Level `t` seconds after the start of a note held for `held` seconds.
    float at(float t, float held) const;
};

struct Tone {
    Wave wave = Wave::Square;
    float startHz = 440;
    float endHz = 0;           // sweeps (exponentially) to this over the whole tone; 0: no sweep
    float length = 0.1f;       // seconds held, before the release
    float volume = 0.5f;
    float duty = 0.5f;         // square waves: fraction of the period that is high
    Envelope envelope;
    float vibratoHz = 0, vibratoCents = 0;
    float lowpassHz = 0;       // 0: off
    float lowpassEndHz = 0;    // sweeps the low-pass cutoff; 0: fixed
    float highpassHz = 0;      // 0: off
    uint32_t seed = 1;         // noise
    float seconds() const { return length + envelope.release; }
};

class SynthBuffer {
public:
    // A looping buffer wraps sound that runs past its end back to its start,
    // so a music loop has no click at the seam.
    explicit SynthBuffer(float seconds, int sampleRate = 44100, bool loops = false);

    void add(const Tone& tone, float atSeconds);
    // Repeats of everything so far, each `delay` later and `feedback` quieter.
    void addEcho(float delaySeconds, float feedback, int repeats);
    float seconds() const { return static_cast<float>(mix_.size()) / static_cast<float>(rate_); }
    int sampleRate() const { return rate_; }
    // 16-bit samples, scaled down only when the mix would pass `peak` (0..1).
    std::vector<int16_t> toPcm(float peak = 0.9f) const;
    ClipRef toClip(std::string name, float peak = 0.9f) const;

private:
    void mixSample(int64_t index, float v);
    int rate_;
    bool loops_;
    std::vector<float> mix_;
};

// 69 is A4 (440 Hz).
float midiToHz(float note);
// "C4", "F#5", "Bb3" to a note number; -1 when it is not a note.
int parseNote(std::string_view token);

// A melody or bass line: one space-separated token per step. A note ("A4")
// starts a note, "-" holds the one before, "." is a rest. `voice` gives the
// sound; its pitch and length come from the notes.
struct PatternTrack {
    Tone voice;
    std::string_view steps;
    int transpose = 0;  // semitones
};
// False (logged, the bad token taken as a rest) when a token is not readable.
bool addPattern(SynthBuffer& out, const PatternTrack& track, float stepSeconds, float startSeconds = 0);
// Drum hits: one character per step, 'x' a hit, 'X' an accented one, anything else nothing.
void addHits(SynthBuffer& out, const Tone& hit, std::string_view steps, float stepSeconds, float startSeconds = 0);

}  // namespace engine
