/*
 * Checks the sound generator by computing notes, envelopes and whole buffers, with no audio device
 * involved. Tones are added to a SynthBuffer at a start time, directly or through a text pattern,
 * and toPcm turns the sum into 16-bit samples that the tests measure.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct NoteCase {
    const char* token;
    int note;
};
class Notes : public ::testing::TestWithParam<NoteCase> {};
TEST_P(Notes, ParseToMidiNumbers) { EXPECT_EQ(parseNote(GetParam().token), GetParam().note) << GetParam().token; }
// An octave starts at C, with C4 at 60 and 12 notes to each: F#5 is 72 + 6 = 78 and Bb3 is 48 + 11
// - 1 = 58. Unknown letters, lower case, and a missing or two-digit octave give -1.
INSTANTIATE_TEST_SUITE_P(Tokens, Notes,
                         ::testing::Values(NoteCase{"A4", 69}, NoteCase{"C4", 60}, NoteCase{"F#5", 78},
                                           NoteCase{"Bb3", 58}, NoteCase{"C0", 12}, NoteCase{"H4", -1},
                                           NoteCase{"A", -1}, NoteCase{"A44", -1}, NoteCase{"a4", -1}));

TEST(Synth, PitchOfNotes) {
    EXPECT_FLOAT_EQ(midiToHz(69), 440.0f);
    EXPECT_NEAR(midiToHz(81), 880.0f, 0.01f);
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The second argument of at is
    // how long the note is held: at 1.1 with a hold of 1, half the release is over and 0.5 has
    // fallen to 0.25.
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_NEAR(e.at(0.05f, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(e.at(0.1f, 1), 1.0f, 1e-5f);
    EXPECT_NEAR(e.at(0.5f, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(e.at(1.1f, 1), 0.25f, 1e-5f);
    EXPECT_EQ(e.at(1.3f, 1), 0.0f);
    EXPECT_NEAR(e.at(0.15f, 0.05f), 0.25f, 1e-5f);  // released mid-attack: from 0.5, half way down
}

// Zero crossings per second of a clip: twice its frequency.
float crossingsPerSecond(const std::vector<int16_t>& pcm, int rate) {
    int n = 0;
    // Zero counts as positive, so a sample of exactly 0 is not taken for a crossing of its own.
    for (size_t i = 1; i < pcm.size(); ++i) n += (pcm[i - 1] < 0) != (pcm[i] < 0);
    return float(n) / (float(pcm.size()) / float(rate));
}

TEST(Synth, ToneHasItsPitchAndNeverClips) {
    SynthBuffer b(1.0f, 44100);
    Tone t;
    t.wave = Wave::Sine;
    t.startHz = 500;
    t.length = 1.0f;
    t.volume = 3;  // far too loud: normalised down
    t.envelope = {0, 0, 1, 0};
    b.add(t, 0);
    std::vector<int16_t> pcm = b.toPcm(0.9f);
    EXPECT_NEAR(crossingsPerSecond(pcm, 44100), 1000, 10);
    int loudest = 0;
    for (int16_t s : pcm) loudest = std::max(loudest, std::abs(int(s)));
    // The peak is brought to the requested level, 0.9 of 32767, about 29490.
    EXPECT_NEAR(loudest, 0.9 * 32767, 50);
}

TEST(Synth, LoopingBufferWrapsTheTailToTheStart) {
    Tone t;
    t.wave = Wave::Square;
    t.length = 0.2f;
    t.envelope = {0, 0, 1, 0};
    SynthBuffer loop(1.0f, 8000, true), once(1.0f, 8000, false);
    // The tone runs from 0.9 s to 1.1 s in a buffer of 1 s. The looping one puts the last 0.1 s at
    // its start; the other cuts it off.
    loop.add(t, 0.9f);
    once.add(t, 0.9f);
    EXPECT_NE(loop.toPcm()[400], 0);  // 0.05 s: the tail of the last note
    EXPECT_EQ(once.toPcm()[400], 0);
}

TEST(Synth, PatternsPlaceNotesAndReportBadTokens) {
    Tone voice;
    voice.wave = Wave::Sine;
    voice.envelope = {0, 0, 1, 0.01f};
    SynthBuffer b(1.0f, 8000);
    // Each step is 0.25 s or 2000 samples. Two steps of sound end at 4000 and the 0.01 s release
    // at 4080, so from 4500 on the rests must be silent.
    EXPECT_TRUE(addPattern(b, {voice, "A4 - . ."}, 0.25f));
    std::vector<int16_t> pcm = b.toPcm();
    EXPECT_NE(*std::max_element(pcm.begin(), pcm.begin() + 3000), 0);
    EXPECT_TRUE(std::all_of(pcm.begin() + 4500, pcm.end(), [](int16_t s) { return s == 0; }));
    // Q9 is no note, and the pattern reports it by returning false.
    EXPECT_FALSE(addPattern(b, {voice, "A4 Q9 ."}, 0.25f));
}

TEST(Synth, NoiseIsTheSameEveryTime) {
    Tone n;
    n.wave = Wave::Noise;
    n.seed = 7;
    SynthBuffer a(0.2f, 8000), b(0.2f, 8000);
    a.add(n, 0);
    b.add(n, 0);
    EXPECT_EQ(a.toPcm(), b.toPcm());
}

}  // namespace
