/*
 * Builds sounds in a mono float buffer and turns them into 16-bit clips. SynthBuffer::add()
 * renders one tone sample by sample: oscillator, low-pass, high-pass, then volume and envelope,
 * summed in through mixSample(). addPattern() and addHits() read step strings and place one tone
 * per note or hit by calling add(). Echo works on what is already mixed, so it comes after the
 * tones it should repeat. toPcm() scales down at the end, so sums above 1 are fine until then.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a square or saw wave over one sample, which removes
// most of the harsh aliasing of naive digital waves.
float polyBlep(float t, float dt) {
    // Gives -1 rising to 0 in the sample after the jump and 0 rising to 1 in the one before it:
    // with dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float wrap01(float x) { return x - std::floor(x); }

class Oscillator {
public:
    // Keeps a reference, so the tone must outlive the oscillator. A zero seed would stay zero
    // under the shifts and XORs, so it becomes 1.
    explicit Oscillator(const Tone& t) : tone_(t), noise_(t.seed ? t.seed : 1) {}

    float next(float hz, float rate) {
        float dt = std::min(hz / rate, 0.5f);
        float p = phase_;
        phase_ = wrap01(phase_ + dt);
        switch (tone_.wave) {
            case Wave::Sine: return std::sin(kTwoPi * p);
            case Wave::Triangle: return 1.0f - 4.0f * std::fabs(p - 0.5f);
            case Wave::Saw: return 2.0f * p - 1.0f - polyBlep(p, dt);
            case Wave::Square: {
                float duty = std::clamp(tone_.duty, 0.05f, 0.95f);
                // The wave jumps up at phase 0 and down at `duty`, so each edge gets its own
                // correction, the second with its phase shifted to start at `duty`.
                return (p < duty ? 1.0f : -1.0f) + polyBlep(p, dt) - polyBlep(wrap01(p - duty + 1.0f), dt);
            }
            case Wave::Noise: {
                noise_ ^= noise_ << 13;
                noise_ ^= noise_ >> 17;
                noise_ ^= noise_ << 5;
                return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
            }
        }
        return 0;
    }

private:
    const Tone& tone_;
    float phase_ = 0;
    uint32_t noise_;
};

// One-pole filters; cheap and plenty for chip-style sounds.
float onePoleCoefficient(float hz, float rate) { return 1.0f - std::exp(-kTwoPi * hz / rate); }
}  // namespace

float Envelope::at(float t, float held) const {
    auto attackDecay = [this](float time) {
        if (time < attack) return attack > 0 ? time / attack : 1.0f;
        time -= attack;
        if (time < decay) return 1.0f - (1.0f - sustain) * (decay > 0 ? time / decay : 1.0f);
        return sustain;
    };
    if (t < held) return attackDecay(t);
    // Release starts from the level reached, even in mid-attack: an attack of 0.1 held for 0.05
    // releases from 0.5, not from the sustain level.
    float releaseFrom = attackDecay(held);
    float r = t - held;
    return r >= release ? 0.0f : releaseFrom * (1.0f - r / release);
}

SynthBuffer::SynthBuffer(float seconds, int sampleRate, bool loops)
    : rate_(std::clamp(sampleRate, 8000, 96000)), loops_(loops),
      mix_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_))) {}

void SynthBuffer::mixSample(int64_t index, float v) {
    auto n = static_cast<int64_t>(mix_.size());
    if (n == 0) return;
    // The second modulo handles negative indexes: with n = 100, -5 becomes 95 and 105 becomes 5.
    if (loops_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) mix_[static_cast<size_t>(index)] += v;
}

void SynthBuffer::add(const Tone& tone, float atSeconds) {
    auto rate = static_cast<float>(rate_);
    auto samples = static_cast<int64_t>(tone.seconds() * rate);
    if (samples <= 0) return;
    auto start = static_cast<int64_t>(atSeconds * rate);
    // Exponential sweeps advance by a constant factor per sample.
    auto perSample = [samples](float from, float to) {
        // A sweep from 880 to 440 Hz multiplies by 0.5^(1/samples) each time and passes about 622
        // Hz halfway. Without two positive ends the value stays constant.
        return to > 0 && from > 0 ? std::pow(to / from, 1.0f / static_cast<float>(samples)) : 1.0f;
    };
    float hz = tone.startHz, hzStep = perSample(tone.startHz, tone.endHz);
    float cutoff = tone.lowpassHz, cutoffStep = perSample(tone.lowpassHz, tone.lowpassEndHz);
    float lowCoefficient = 0, highCoefficient = onePoleCoefficient(tone.highpassHz, rate);
    Oscillator osc(tone);
    float low = 0, high = 0;
    for (int64_t i = 0; i < samples; ++i, hz *= hzStep, cutoff *= cutoffStep) {
        float t = static_cast<float>(i) / rate;
        float f = hz;
        // 1200 cents are an octave, so 50 swings the pitch half a semitone each way.
        if (tone.vibratoCents != 0) f *= std::exp2(tone.vibratoCents / 1200.0f * std::sin(kTwoPi * tone.vibratoHz * t));
        float v = osc.next(f, rate);
        if (tone.lowpassHz > 0) {
            if ((i & 15) == 0) lowCoefficient = onePoleCoefficient(cutoff, rate);  // the cutoff moves slowly
            low += lowCoefficient * (v - low);
            v = low;
        }
        if (tone.highpassHz > 0) {
            high += highCoefficient * (v - high);
            v -= high;
        }
        mixSample(start + i, v * tone.volume * tone.envelope.at(t, tone.length));
    }
}

void SynthBuffer::addEcho(float delaySeconds, float feedback, int repeats) {
    auto delay = static_cast<int64_t>(delaySeconds * static_cast<float>(rate_));
    if (delay <= 0 || repeats <= 0) return;
    // Repeats are taken from a copy, so echoes are not echoed again: feedback 0.5 gives gains of
    // 0.5, 0.25, 0.125.
    std::vector<float> dry = mix_;
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (size_t i = 0; i < dry.size(); ++i)
            if (dry[i] != 0) mixSample(static_cast<int64_t>(i) + delay * r, dry[i] * gain);
    }
}

std::vector<int16_t> SynthBuffer::toPcm(float peak) const {
    float loudest = 0;
    for (float v : mix_) loudest = std::max(loudest, std::fabs(v));
    // Only loud mixes are scaled: a loudest sample of 2 with peak 0.8 gives 0.4. Keep `peak` at or
    // below 1, or the result can pass the 16-bit range.
    float scale = loudest > peak ? peak / loudest : 1.0f;
    std::vector<int16_t> pcm(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(mix_[i] * scale * 32767.0f));
    return pcm;
}

ClipRef SynthBuffer::toClip(std::string name, float peak) const {
    return std::make_shared<AudioClip>(std::move(name), rate_, 1, toPcm(peak));
}

float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

int parseNote(std::string_view token) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
    int note = kSemitone[token[0] - 'A'];
    size_t i = 1;
    if (token[i] == '#' || token[i] == 'b') note += token[i++] == '#' ? 1 : -1;
    // The length is checked first, so "C#" ends here without reading past the token.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') return -1;
    // C4 is 0 + 12 * 5 = 60 and Bb3 is 11 - 1 + 12 * 4 = 58; the lowest result is 11, so -1 is
    // free to mean no note.
    return note + 12 * (token[i] - '0' + 1);
}

bool addPattern(SynthBuffer& out, const PatternTrack& track, float stepSeconds, float startSeconds) {
    bool ok = true;
    int note = -1, held = 0, startStep = 0, step = 0;
    auto flush = [&] {
        if (note < 0) return;
        Tone t = track.voice;
        t.startHz = midiToHz(static_cast<float>(note + track.transpose));
        // Keeps the sweep's ratio: a voice from 440 to 220 Hz still falls an octave on any note.
        if (t.endHz > 0) t.endHz = t.startHz * (track.voice.endHz / track.voice.startHz);
        t.length = static_cast<float>(held) * stepSeconds - t.envelope.release * 0.5f;
        out.add(t, startSeconds + static_cast<float>(startStep) * stepSeconds);
        note = -1;
    };
    // With 0.25 s steps, "C4 - . E4" holds C4 for two steps from 0 and starts E4 at 0.75; extra
    // spaces take no step.
    std::string_view rest = track.steps;
    while (!rest.empty()) {
        size_t space = rest.find(' ');
        std::string_view token = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        if (token.empty()) continue;
        if (token == "-") {
            if (note >= 0) ++held;
        } else {
            flush();
            int n = token == "." ? -1 : parseNote(token);
            if (n < 0 && token != ".") {
                logWarn("synth: '{}' is not a note (use C4, F#5, Bb3, - or .); taken as a rest", token);
                ok = false;
            }
            note = n;
            held = 1;
            startStep = step;
        }
        ++step;
    }
    // The last note has no token after it to end it.
    flush();
    return ok;
}

void addHits(SynthBuffer& out, const Tone& hit, std::string_view steps, float stepSeconds, float startSeconds) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != 'x' && steps[i] != 'X') continue;
        Tone t = hit;
        if (steps[i] == 'x') t.volume *= 0.7f;
        // A different seed per step gives each noise hit its own run of values.
        t.seed = hit.seed + static_cast<uint32_t>(i);
        out.add(t, startSeconds + static_cast<float>(i) * stepSeconds);
    }
}

}  // namespace engine
