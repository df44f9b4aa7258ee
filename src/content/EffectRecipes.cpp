// The one-shot cues. Each recipe mixes a few tones; times and pitches were
// tuned by ear.
#include <array>
#include <string>

#include "content/SoundRecipes.h"
#include "platform/audio/Synth.h"

namespace content {
namespace {
using engine::Envelope;
using engine::SynthBuffer;
using engine::Tone;
using engine::Wave;

constexpr int kRate = 44100;

// Sets the fields the recipes have in common. Glide, filter, vibrato and duty keep the defaults of
// Tone until swept(), filtered() or the recipe itself sets them.
Tone tone(Wave wave, float hz, float length, float volume, Envelope env = {0.002f, 0.05f, 0.7f, 0.05f}) {
    Tone t;
    t.wave = wave;
    t.startHz = hz;
    t.length = length;
    t.volume = volume;
    t.envelope = env;
    return t;
}

// Works on a copy and returns it, so calls can be nested and a voice held by the caller stays as
// it was.
Tone swept(Tone t, float endHz) {
    t.endHz = endHz;
    return t;
}

// Writes all three filter fields, so a default of 0 replaces whatever the tone held before. Call
// it once per tone with the full set of cutoffs.
Tone filtered(Tone t, float lowpassHz, float lowpassEndHz = 0, float highpassHz = 0) {
    t.lowpassHz = lowpassHz;
    t.lowpassEndHz = lowpassEndHz;
    t.highpassHz = highpassHz;
    return t;
}

// Notes one after another, `gap` seconds apart.
void arpeggio(SynthBuffer& b, Tone voice, std::initializer_list<float> notes, float gap, float start = 0) {
    float at = start;
    for (float n : notes) {
        // Notes are MIDI numbers: 72, 79, 84 is a C, the G above it and the next C. The voice's
        // own startHz is overwritten here, which is why callers pass 0 for it.
        voice.startHz = engine::midiToHz(n);
        b.add(voice, at);
        at += gap;
    }
}

constexpr Envelope kPluck{0.001f, 0.12f, 0.0f, 0.05f};
constexpr Envelope kBurst{0.001f, 0.3f, 0.2f, 0.2f};

engine::ClipRef button() {
    SynthBuffer b(0.08f, kRate);
    // Reads from the inside out: a square tone at 900 Hz, a glide up to 1400 Hz, then a 5000 Hz
    // lowpass.
    b.add(filtered(swept(tone(Wave::Square, 900, 0.03f, 0.35f, {0.001f, 0.03f, 0.3f, 0.03f}), 1400), 5000), 0);
    return b.toClip("audioButton");
}

engine::ClipRef tapPlay() {
    SynthBuffer b(0.45f, kRate);
    arpeggio(b, tone(Wave::Square, 0, 0.07f, 0.3f, kPluck), {72, 79, 84}, 0.07f);
    // The echo comes last so that it covers the notes mixed in before it.
    b.addEcho(0.09f, 0.3f, 2);
    return b.toClip("audioTapPlay");
}

engine::ClipRef openBox() {
    SynthBuffer b(1.2f, kRate);
    arpeggio(b, tone(Wave::Triangle, 0, 0.06f, 0.4f, kPluck), {72, 76, 79, 84, 88, 91}, 0.06f);
    // The run's six notes start at 0 to 0.30 s and are 0.06 s long, so this chord at 0.38 s lands
    // just after them. It repeats the three top notes, all at once.
    for (float n : {84.0f, 88.0f, 91.0f}) b.add(tone(Wave::Square, engine::midiToHz(n), 0.35f, 0.12f, kBurst), 0.38f);
    b.add(filtered(tone(Wave::Noise, 0, 0.4f, 0.08f, kBurst), 12000, 0, 6000), 0.38f);
    b.addEcho(0.12f, 0.25f, 2);
    return b.toClip("audioOpenBox");
}

// Swipes are puffs of air: filtered noise whose brightness moves with the gesture.
engine::ClipRef whoosh(const char* name, float fromHz, float toHz, float pitchFrom, float pitchTo) {
    SynthBuffer b(0.25f, kRate);
    // The lowpass cutoff moves from fromHz to toHz above a fixed 300 Hz highpass: it opens for
    // audioSwipeUp (900 to 5000) and closes for audioSwipeDown (5000 to 700).
    b.add(filtered(tone(Wave::Noise, 0, 0.12f, 0.55f, {0.03f, 0.09f, 0.3f, 0.08f}), fromHz, toHz, 300), 0);
    // A pitchFrom of 0 leaves the sine out, so audioSwipeMove is noise alone.
    if (pitchFrom > 0)
        b.add(swept(tone(Wave::Sine, pitchFrom, 0.1f, 0.12f, {0.01f, 0.08f, 0.2f, 0.05f}), pitchTo), 0);
    return b.toClip(name);
}

engine::ClipRef upSkis() {
    SynthBuffer b(0.5f, kRate);
    b.add(swept(tone(Wave::Triangle, 300, 0.22f, 0.35f, {0.005f, 0.2f, 0.6f, 0.1f}), 1500), 0);
    // Starting at 0.05 s, the four notes fall at 0.05, 0.10, 0.15 and 0.20 s, all within the 0.22
    // s glide.
    arpeggio(b, tone(Wave::Square, 0, 0.04f, 0.12f, kPluck), {79, 84, 88, 91}, 0.05f, 0.05f);
    return b.toClip("audioUpSkis");
}

engine::ClipRef collider() {
    SynthBuffer b(0.25f, kRate);
    b.add(swept(tone(Wave::Sine, 170, 0.1f, 0.8f, {0.001f, 0.1f, 0.2f, 0.08f}), 55), 0);
    b.add(filtered(tone(Wave::Noise, 0, 0.05f, 0.35f, kPluck), 900), 0);
    return b.toClip("audioCollider");
}

engine::ClipRef colliderDie() {
    SynthBuffer b(1.0f, kRate);
    // Three layers fall together: the noise cutoff from 5000 to 250 Hz, a sine from 130 to 35 Hz,
    // and a square from 95 to 45 Hz that enters 0.02 s late.
    b.add(filtered(tone(Wave::Noise, 0, 0.45f, 0.8f, kBurst), 5000, 250), 0);
    b.add(swept(tone(Wave::Sine, 130, 0.35f, 0.9f, kBurst), 35), 0);
    b.add(filtered(swept(tone(Wave::Square, 95, 0.3f, 0.25f, kBurst), 45), 900), 0.02f);
    return b.toClip("audioColliderDie");
}

engine::ClipRef surprise() {
    SynthBuffer b(0.9f, kRate);
    // Two quick notes at 0 and 0.08 s lead into the chord at 0.18 s. The chord is E major (76, 80,
    // 83) with its root repeated an octave up (88).
    arpeggio(b, tone(Wave::Square, 0, 0.06f, 0.22f, kPluck), {76, 79}, 0.08f);
    for (float n : {76.0f, 80.0f, 83.0f, 88.0f})
        b.add(tone(Wave::Triangle, engine::midiToHz(n), 0.35f, 0.22f, {0.005f, 0.2f, 0.5f, 0.2f}), 0.18f);
    return b.toClip("audioSurprise");
}

engine::ClipRef showMessage() {
    SynthBuffer b(0.3f, kRate);
    b.add(swept(tone(Wave::Sine, 520, 0.06f, 0.5f, kPluck), 1100), 0);
    b.add(tone(Wave::Triangle, engine::midiToHz(88), 0.08f, 0.2f, kPluck), 0.05f);
    return b.toClip("audioShowMessage");
}

engine::ClipRef rocket() {
    SynthBuffer b(1.2f, kRate);
    // Noise and saw share length and envelope, so they swell and fade as one sound while the
    // cutoff and the pitch both rise.
    b.add(filtered(tone(Wave::Noise, 0, 0.8f, 0.6f, {0.05f, 0.3f, 0.7f, 0.3f}), 700, 3500, 150), 0);
    b.add(filtered(swept(tone(Wave::Saw, 70, 0.8f, 0.25f, {0.05f, 0.3f, 0.7f, 0.3f}), 170), 1200), 0);
    return b.toClip("audioRocket");
}

engine::ClipRef cable() {
    SynthBuffer b(1.0f, kRate);
    Tone motor = filtered(swept(tone(Wave::Saw, 85, 0.6f, 0.35f, {0.02f, 0.2f, 0.8f, 0.25f}), 260), 1600);
    // tone() has no parameters for vibrato, so it is set on the finished tone, before the tone is
    // mixed in.
    motor.vibratoHz = 28;
    motor.vibratoCents = 60;
    b.add(motor, 0);
    b.add(filtered(tone(Wave::Noise, 0, 0.5f, 0.15f, kBurst), 2500, 0, 400), 0);
    return b.toClip("audioCable");
}

engine::ClipRef trampoline() {
    SynthBuffer b(0.6f, kRate);
    Tone boing = swept(tone(Wave::Triangle, 180, 0.35f, 0.6f, {0.002f, 0.3f, 0.4f, 0.15f}), 720);
    boing.vibratoHz = 14;
    boing.vibratoCents = 90;
    b.add(boing, 0);
    // The same string is the key in kRecipes, and lookups are exact, so a change of spelling has
    // to be made in both places and wherever the cue is asked for.
    return b.toClip("audioTrapoline");
}

engine::ClipRef brokenGlass() {
    SynthBuffer b(0.8f, kRate);
    b.add(filtered(tone(Wave::Noise, 0, 0.25f, 0.6f, {0.001f, 0.25f, 0.1f, 0.2f}), 14000, 0, 2500), 0);
    // The pitches jump up and down so that the pings sound scattered and not like a scale. Ping i
    // starts at 0.02 + 0.045 * i seconds, the last one at 0.29 s.
    constexpr std::array<float, 7> kPings{3100, 4700, 3900, 5600, 4300, 6200, 3500};
    for (size_t i = 0; i < kPings.size(); ++i)
        b.add(tone(Wave::Sine, kPings[i], 0.04f, 0.18f, {0.001f, 0.1f, 0.0f, 0.06f}), 0.02f + 0.045f * static_cast<float>(i));
    return b.toClip("audioBrokenGlass");
}

engine::ClipRef parReborn() {
    SynthBuffer b(1.3f, kRate);
    // Each note lasts 0.1 s but the next starts after 0.08 s, so neighbours overlap. The sine
    // glides from 300 to 1200 Hz beneath the whole run.
    arpeggio(b, tone(Wave::Triangle, 0, 0.1f, 0.35f, {0.005f, 0.15f, 0.4f, 0.15f}), {72, 76, 79, 84, 88, 91}, 0.08f);
    b.add(swept(tone(Wave::Sine, 300, 0.6f, 0.15f, {0.1f, 0.3f, 0.5f, 0.2f}), 1200), 0);
    b.addEcho(0.11f, 0.35f, 3);
    return b.toClip("audioParReborn");
}

engine::ClipRef parColSkis() {
    SynthBuffer b(0.5f, kRate);
    b.add(filtered(tone(Wave::Noise, 0, 0.15f, 0.6f, kBurst), 3000, 600, 200), 0);
    b.add(filtered(swept(tone(Wave::Square, 320, 0.18f, 0.3f, kBurst), 90), 2000), 0);
    return b.toClip("audioParColSkis");
}

engine::ClipRef bonusText() {
    SynthBuffer b(0.5f, kRate);
    Tone v = tone(Wave::Square, 0, 0.06f, 0.22f, kPluck);
    // Set before the call because arpeggio() plays its own copy of the voice. A quarter duty cycle
    // makes a square wave sound thinner.
    v.duty = 0.25f;
    arpeggio(b, v, {79, 84, 88}, 0.07f);
    b.addEcho(0.08f, 0.3f, 2);
    return b.toClip("audioBonusText");
}

engine::ClipRef eatBonusBox() {
    SynthBuffer b(0.5f, kRate);
    arpeggio(b, tone(Wave::Triangle, 0, 0.07f, 0.4f, kPluck), {88, 95}, 0.07f);
    b.add(filtered(tone(Wave::Noise, 0, 0.15f, 0.06f, kBurst), 14000, 0, 8000), 0.05f);
    return b.toClip("audioEatBonusBox");
}

// The chaser's whistle: a trilled blast, twice.
engine::ClipRef poStart() {
    SynthBuffer b(0.8f, kRate);
    Tone whistle = tone(Wave::Sine, 2300, 0.18f, 0.35f, {0.01f, 0.05f, 0.9f, 0.04f});
    whistle.vibratoHz = 28;
    whistle.vibratoCents = 140;
    b.add(whistle, 0);
    // The second blast keeps pitch and trill and changes only the length, 0.3 s against 0.18 s.
    whistle.length = 0.3f;
    b.add(whistle, 0.28f);
    return b.toClip("audioPoStart");
}

// Two-tone siren; far away it is duller, quieter and echoes.
engine::ClipRef siren(const char* name, float volume, float lowpassHz, bool echo) {
    SynthBuffer b(1.8f, kRate);
    for (int i = 0; i < 4; ++i) {
        // Gives 990, 740, 990 and 740 Hz at 0, 0.4, 0.8 and 1.2 s. A length of 0.36 s in a slot of
        // 0.4 s keeps the tones nearly joined, and the last ends early enough to leave room for
        // the echo.
        Tone t = filtered(tone(Wave::Saw, i % 2 ? 740 : 990, 0.36f, volume, {0.02f, 0.05f, 0.9f, 0.04f}), lowpassHz);
        b.add(t, 0.4f * static_cast<float>(i));
    }
    if (echo) b.addEcho(0.18f, 0.35f, 2);
    return b.toClip(name);
}

engine::ClipRef eatCoin() {
    SynthBuffer b(0.35f, kRate);
    Tone v = tone(Wave::Square, engine::midiToHz(83), 0.05f, 0.3f, {0.001f, 0.02f, 0.8f, 0.02f});
    v.duty = 0.5f;
    b.add(v, 0);
    // The same voice moves up a fourth, from note 83 to 88, just as the first note's 0.05 s are
    // over. Its own envelope makes this note close the cue differently.
    v.startHz = engine::midiToHz(88);
    v.length = 0.06f;
    v.envelope = {0.001f, 0.2f, 0.0f, 0.05f};
    b.add(v, 0.05f);
    return b.toClip("EatCoin");
}

// Ties a cue name to the function that builds it. The pointer takes no arguments, so whoosh() and
// siren() enter the table through lambdas that fix their parameters and capture nothing.
struct Recipe {
    std::string_view name;
    engine::ClipRef (*make)();
};

constexpr Recipe kRecipes[] = {
    {"audioButton", button},
    {"audioTapPlay", tapPlay},
    {"audioOpenBox", openBox},
    {"audioSwipeMove", [] { return whoosh("audioSwipeMove", 2500, 1500, 0, 0); }},
    {"audioSwipeUp", [] { return whoosh("audioSwipeUp", 900, 5000, 300, 900); }},
    {"audioSwipeDown", [] { return whoosh("audioSwipeDown", 5000, 700, 700, 220); }},
    {"audioUpSkis", upSkis},
    {"audioCollider", collider},
    {"audioColliderDie", colliderDie},
    {"audioSurprise", surprise},
    {"audioShowMessage", showMessage},
    {"audioRocket", rocket},
    {"audioCable", cable},
    {"audioTrapoline", trampoline},
    {"audioBrokenGlass", brokenGlass},
    {"audioParReborn", parReborn},
    {"audioParColSkis", parColSkis},
    {"audioBonusText", bonusText},
    {"audioEatBonusBox", eatBonusBox},
    {"audioPoStart", poStart},
    {"audioPoNear", [] { return siren("audioPoNear", 0.3f, 4000, false); }},
    {"audioPoFar", [] { return siren("audioPoFar", 0.12f, 1100, true); }},
    {"EatCoin", eatCoin},
};
}  // namespace

// Compares names exactly and synthesises the clip anew on each call, so a caller that plays a cue
// often should keep the result. An unknown name gives nullptr.
engine::ClipRef MakeEffect(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return r.make();
    return nullptr;
}

}  // namespace content
