// The hero template's tuning file: values it names win, bad ones are skipped.
#include <gtest/gtest.h>

#include <fstream>

#include "hero/HeroController.h"
#include "hero/HeroTuning.h"
#include "support/TempDir.h"

namespace {
struct TuningCase {
    const char* text;
    float gravity;
    float numSpeedAct;  // 2 (the constructor default) unless the file sets it
};
class HeroTuningFile : public ::testing::TestWithParam<TuningCase> {};

// Every row goes through both steps, reading the file and then applying it, so a bad value can be
// seen to leave the other one alone.
TEST_P(HeroTuningFile, AppliesGoodValuesAndKeepsTheTemplatesOtherwise) {
    testing_support::TempDir dir;
    std::filesystem::path file = dir.path() / "tuning.json";
    // Empty text writes no file at all, so the last row covers a missing file, not an empty one.
    if (*GetParam().text) std::ofstream(file) << GetParam().text;
    content::HeroTuning tuning = content::ReadHeroTuning(file);
    HeroController hero;
    content::ApplyHeroTuning(tuning, hero);
    EXPECT_FLOAT_EQ(tuning.gravity, GetParam().gravity);
    EXPECT_FLOAT_EQ(hero.numSpeedAct, GetParam().numSpeedAct);
}
// A gravity of 5 is refused and -40 stays, as does 2 for a speed that is text or negative. An
// array or broken JSON changes neither.
INSTANTIATE_TEST_SUITE_P(
    Files, HeroTuningFile,
    ::testing::Values(TuningCase{R"({"gravity": -30, "numSpeedAct": 3})", -30, 3},
                      TuningCase{R"({"gravity": 5, "numSpeedAct": "fast"})", -40, 2},
                      TuningCase{R"({"numSpeedAct": -1})", -40, 2}, TuningCase{"[1, 2]", -40, 2},
                      TuningCase{"{ broken", -40, 2}, TuningCase{"", -40, 2}));

// The null check comes first because fields shows whether the shipped file was read; the defaults
// alone would also give -40.
TEST(HeroTuningShipped, ReadsWithoutFaults) {
    const content::HeroTuning& tuning = content::LoadedHeroTuning();
    ASSERT_NE(tuning.fields, nullptr);
    EXPECT_FLOAT_EQ(tuning.gravity, -40.0f);
}
}  // namespace
