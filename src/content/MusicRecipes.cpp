// The two music loops, written as step patterns (one token per sixteenth).
#include "content/SoundRecipes.h"
#include "platform/audio/Synth.h"

namespace content {
namespace {
using engine::Envelope;
using engine::PatternTrack;
using engine::SynthBuffer;
using engine::Tone;
using engine::Wave;

// Shared base of the two square-wave voices; fields not set here, such as the vibrato, keep the
// defaults of Tone.
Tone squareVoice(float duty, float volume, Envelope envelope, float lowpassHz) {
    Tone t;
    t.wave = Wave::Square;
    t.duty = duty;
    t.volume = volume;
    t.envelope = envelope;
    t.lowpassHz = lowpassHz;
    return t;
}

Tone leadVoice(float volume) {
    Tone t = squareVoice(0.25f, volume, {0.004f, 0.09f, 0.55f, 0.06f}, 6000);
    t.vibratoHz = 5.5f;
    // 12 cents is 12/100 of a semitone, a pitch change of about 0.7 percent, which gives the lead
    // a slight waver at 5.5 Hz.
    t.vibratoCents = 12;
    return t;
}

// A narrower pulse than the lead (0.125 against 0.25) and a lower cutoff (4500 against 6000 Hz)
// set this voice apart from the tune it accompanies.
Tone arpVoice(float volume) { return squareVoice(0.125f, volume, {0.001f, 0.05f, 0.2f, 0.02f}, 4500); }

Tone bassVoice(float volume) {
    Tone t;
    t.wave = Wave::Triangle;
    t.volume = volume;
    t.envelope = {0.002f, 0.08f, 0.7f, 0.03f};
    return t;
}

// The pitch runs from 160 Hz down to 42 Hz within 0.09 s; that drop is what makes a plain sine
// sound like a drum.
Tone kick() {
    Tone t;
    t.wave = Wave::Sine;
    t.startHz = 160;
    t.endHz = 42;
    t.length = 0.09f;
    t.volume = 0.6f;
    t.envelope = {0.001f, 0.09f, 0.0f, 0.04f};
    return t;
}

// Drum noise: white noise band-passed to a drum's range, with a quick decay.
Tone noiseHit(float length, float volume, float highpassHz, float lowpassHz, float decay, uint32_t seed) {
    Tone t;
    t.wave = Wave::Noise;
    t.length = length;
    t.volume = volume;
    t.highpassHz = highpassHz;
    t.lowpassHz = lowpassHz;
    // The last envelope value follows the decay at half its length: the snare's 0.1 gives 0.05,
    // the hat's 0.025 gives 0.0125.
    t.envelope = {0.001f, decay, 0.0f, decay * 0.5f};
    t.seed = seed;
    return t;
}

// The snare is cut at 7000 Hz, where the hat's band begins, so the two noises occupy separate
// ranges when they fall on the same step.
Tone snare() { return noiseHit(0.08f, 0.32f, 1200, 7000, 0.1f, 99); }
Tone hat() { return noiseHit(0.02f, 0.12f, 7000, 0, 0.025f, 7); }

// The lead, bass and arp strings spell out the whole song, so each needs bars * 16 tokens: 128 for
// the menu song, 64 for the bonus song. The three drum strings hold 16 characters for a single
// bar. A change to bars means changing the melodic strings too, but not the drums.
struct Song {
    float bpm;
    int bars;
    const char* lead;
    const char* bass;
    const char* arp;
    const char* kicks;   // one bar, repeated
    const char* snares;
    const char* hats;
    float leadVolume, bassVolume, arpVolume;
};

engine::ClipRef render(const Song& song, const char* name) {
    // A beat is 60 / bpm seconds and holds four sixteenths. At 132 bpm a step is about 0.1136 s,
    // so 8 bars of 16 steps last about 14.5 s; at 152 bpm it is about 0.0987 s, and 4 bars last
    // about 6.3 s.
    float step = 60.0f / song.bpm / 4.0f;
    SynthBuffer out(step * 16.0f * static_cast<float>(song.bars), 44100, true);
    addPattern(out, {leadVoice(song.leadVolume), song.lead}, step);
    addPattern(out, {bassVoice(song.bassVolume), song.bass}, step);
    // The menu arp has nothing but dots for its first four bars. Those 64 tokens still have to be
    // there, because they hold the first A5 back to the start of bar five.
    addPattern(out, {arpVoice(song.arpVolume), song.arp}, step);
    for (int bar = 0; bar < song.bars; ++bar) {
        // Start time of this bar in seconds, which shifts the one-bar drum patterns along the
        // song. At 132 bpm the bar with index 3 starts at 48 steps, about 5.45 s.
        float at = static_cast<float>(bar) * 16.0f * step;
        addHits(out, kick(), song.kicks, step, at);
        addHits(out, snare(), song.snares, step, at);
        addHits(out, hat(), song.hats, step, at);
    }
    return out.toClip(name, 0.8f);
}

// A minor, i-VI-III-VII, eight bars: a calm, bouncy tune that does not tire
// over a long run.
constexpr Song kMenuSong{
    132, 8,
    "A4 - - . C5 - E5 - D5 - C5 - A4 - - . "
    "F4 - A4 - C5 - - . A4 - C5 - D5 - - . "
    "E5 - - . G5 - E5 - C5 - D5 - E5 - - . "
    "D5 - B4 - G4 - - . B4 - D5 - G5 - F5 - "
    "E5 - - . A5 - G5 - E5 - C5 - E5 - D5 - "
    "C5 - A4 - C5 - F5 - E5 - C5 - A4 - - . "
    "G4 - C5 - E5 - G5 - E5 - C5 - E5 - G5 - "
    "B4 - - - D5 - - - G4 - - - - - . .",
    "A2 . A3 . A2 . A3 . A2 . A3 . G2 . E2 . "
    "F2 . F3 . F2 . F3 . F2 . F3 . E2 . C2 . "
    "C3 . C4 . C3 . C4 . C3 . C4 . G2 . E2 . "
    "G2 . G3 . G2 . G3 . G2 . G3 . D3 . B2 . "
    "A2 . A3 . A2 . A3 . A2 . A3 . G2 . E2 . "
    "F2 . F3 . F2 . F3 . F2 . F3 . E2 . C2 . "
    "C3 . C4 . C3 . C4 . C3 . C4 . G2 . E2 . "
    "G2 . G3 . G2 . G3 . G2 . G3 . B2 . D3 .",
    ". . . . . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . . . "
    "A5 C6 E6 C6 A5 C6 E6 C6 A5 C6 E6 C6 A5 C6 E6 C6 "
    "F5 A5 C6 A5 F5 A5 C6 A5 F5 A5 C6 A5 F5 A5 C6 A5 "
    "G5 C6 E6 C6 G5 C6 E6 C6 G5 C6 E6 C6 G5 C6 E6 C6 "
    "G5 B5 D6 B5 G5 B5 D6 B5 G5 B5 D6 B5 G5 B5 D6 B5",
    "X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.xx",
    0.3f, 0.42f, 0.07f};

// C major, I-V-vi-IV at a faster tempo: the bonus road is a treat.
constexpr Song kBonusSong{
    152, 4,
    "C5 - E5 - G5 - C6 - B5 - G5 - E5 - G5 - "
    "D5 - G5 - B5 - D6 - C6 - B5 - G5 - B5 - "
    "E5 - A5 - C6 - E6 - D6 - C6 - A5 - C6 - "
    "F5 - A5 - C6 - A5 - G5 - - - G5 A5 B5 - ",
    "C3 C3 C4 C3 C3 C3 C4 C3 C3 C3 C4 C3 C3 C3 C4 C3 "
    "G2 G2 G3 G2 G2 G2 G3 G2 G2 G2 G3 G2 G2 G2 G3 G2 "
    "A2 A2 A3 A2 A2 A2 A3 A2 A2 A2 A3 A2 A2 A2 A3 A2 "
    "F2 F2 F3 F2 F2 F2 F3 F2 G2 G2 G3 G2 G2 G2 G3 G2",
    "C6 G5 E5 G5 C6 G5 E5 G5 C6 G5 E5 G5 C6 G5 E5 G5 "
    "B5 G5 D5 G5 B5 G5 D5 G5 B5 G5 D5 G5 B5 G5 D5 G5 "
    "C6 A5 E5 A5 C6 A5 E5 A5 C6 A5 E5 A5 C6 A5 E5 A5 "
    "C6 A5 F5 A5 C6 A5 F5 A5 B5 G5 D5 G5 B5 G5 D5 G5",
    "X...x...X...x...", "....X.......X..x", "xxxxxxxxxxxxxxxx",
    0.28f, 0.36f, 0.06f};
}  // namespace

// Both makers synthesise their whole loop again on each call, since nothing is cached here; a
// caller that needs the clip repeatedly should keep the returned reference.
engine::ClipRef MakeMenuMusic() { return render(kMenuSong, "audioBackgrond"); }
engine::ClipRef MakeBonusRoadMusic() { return render(kBonusSong, "audioRoadBonus"); }

}  // namespace content
