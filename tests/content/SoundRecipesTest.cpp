/*
 * Makes the game's sound clips once for the whole suite and measures their samples: loudness,
 * length and how the music loops begin. The tests only read the shared library, so they can run in
 * any order.
 */
#include "content/SoundRecipes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Gives the root mean square as a share of full scale: samples that all sit at 16384 or -16384
// give 0.5. An empty clip gives 0 instead of a division by zero.
double rms(const AudioClip& c) {
    double sum = 0;
    for (int16_t s : c.samples()) sum += double(s) * double(s);
    return c.samples().empty() ? 0 : std::sqrt(sum / double(c.samples().size())) / 32768.0;
}

class SoundRecipes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new ClipLibrary;
        content::BuildSoundClips(*library);
    }
    static void TearDownTestSuite() { delete library; }
    static ClipLibrary* library;
};
ClipLibrary* SoundRecipes::library = nullptr;

TEST_F(SoundRecipes, EveryNamedClipIsMadeAudibleAndShort) {
    // Equal sizes, together with the lookups below, rule out clips that the name list does not
    // mention.
    EXPECT_EQ(library->size(), content::SoundClipNames().size());
    for (std::string_view name : content::SoundClipNames()) {
        ClipRef clip = library->find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(rms(*clip), 0.02) << name << " is close to silent";
        // The two music loops are exempt from the two second limit; their lengths are checked in
        // the next test.
        if (name != "audioBackgrond" && name != "audioRoadBonus") {
            EXPECT_LT(clip->length(), 2.0f) << name;
        }
    }
}

TEST_F(SoundRecipes, MusicLoopsAreWholeBarsAndStartWithoutAGap) {
    struct Loop {
        const char* name;
        float bpm;
        int bars;
    };
    for (Loop l : {Loop{"audioBackgrond", 132, 8}, Loop{"audioRoadBonus", 152, 4}}) {
        ClipRef clip = library->find(l.name);
        ASSERT_TRUE(clip);
        // A bar has four beats, so 8 bars at 132 beats a minute last 60 / 132 * 4 * 8 = 14.545
        // seconds, and 4 bars at 152 last 6.316 seconds.
        EXPECT_NEAR(clip->length(), 60.0f / l.bpm * 4 * float(l.bars), 0.001f) << l.name;
        // The loop's first beat sounds at once: a kick on the first step.
        int loudestEarly = 0;
        for (size_t i = 0; i < 2000; ++i) loudestEarly = std::max(loudestEarly, std::abs(int(clip->samples()[i])));
        // 8000 is about a quarter of full scale.
        EXPECT_GT(loudestEarly, 8000) << l.name;
    }
}

TEST_F(SoundRecipes, TheChaserSoundsQuieterFarAway) {
    EXPECT_GT(rms(*library->find("audioPoNear")), 1.5 * rms(*library->find("audioPoFar")));
}

TEST_F(SoundRecipes, UnknownEffectHasNoRecipe) { EXPECT_EQ(content::MakeEffect("audioNope"), nullptr); }

}  // namespace
