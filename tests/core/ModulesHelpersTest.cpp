/*
 * Checks the small helpers of the shared record: digit parsing, power-up durations, the change
 * from seconds to physics steps, and access to fields and operations by name. The duration and
 * field tests use the fixture, since they change static fields that must be put back. The parsing
 * test needs no set-up, and the step test needs only a world for its clock.
 */
#include <gtest/gtest.h>

#include "ModulesFixture.h"
#include "platform/scene/World.h"

namespace {
struct ParseCase {
    const char* text;
    int value;
};
class IntParseFastTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IntParseFastTest, ParsesDigits) { EXPECT_EQ(Modules::IntParseFast(GetParam().text), GetParam().value); }
INSTANTIATE_TEST_SUITE_P(Texts, IntParseFastTest,
                         ::testing::Values(ParseCase{"", 0}, ParseCase{"0042", 42}, ParseCase{"2147483647", 2147483647},
                                           ParseCase{"2147483648", -2147483648}));  // 32-bit wrap, never a crash

struct RangeCase {
    TypeItems item;
    int* level;
    int levelValue;
    float min, max;
};
class ModulesHelpers : public ModulesFixture, public ::testing::WithParamInterface<RangeCase> {};

// The level is written through a pointer in the test body, after the fixture has reset the record.
TEST_P(ModulesHelpers, PowerUpDurationRangeGrowsWithItsLevel) {
    *GetParam().level = GetParam().levelValue;
    engine::Vec2 r = Modules::GetTimeItemUse(GetParam().item);
    EXPECT_FLOAT_EQ(r.x, GetParam().min);
    EXPECT_FLOAT_EQ(r.y, GetParam().max);
}
// The rows fit a base range plus 3 seconds a level: the jetpack at level 0 has 5 to 10, so the
// magnet at level 10 has 5 + 30 = 35 to 40. The hoverboard and the trampoline start from 10 to 12
// and share one level.
INSTANTIATE_TEST_SUITE_P(
    Items, ModulesHelpers,
    ::testing::Values(RangeCase{TypeItems::magnet, &Modules::levelUpgradeMagnet, 10, 35, 40},
                      RangeCase{TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, 40, 42},
                      RangeCase{TypeItems::trampoline, &Modules::levelUpgradeSkis, 0, 10, 12},
                      RangeCase{TypeItems::hoverbike, &Modules::levelUpgradeCable, 2, 11, 16},
                      RangeCase{TypeItems::sneaker, &Modules::levelUpgradePower, 1, 8, 13},
                      RangeCase{TypeItems::jetpack, &Modules::levelUpgradeRocket, 0, 5, 10},
                      RangeCase{TypeItems::xpoint, &Modules::levelUpgradeXPoint, 3, 14, 19}));

TEST(SecondsToTimePerFrame, CountsWholePhysicsSteps) {
    engine::World world;
    // A new world steps every 0.02 seconds, so 3 seconds are 150 steps.
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    // 1/60 has no exact binary form, yet 5 seconds must still give 300 and not 299.
    world.time().setFixedDeltaTime(1.0 / 60);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(5), 300);
}

class ModulesFieldsTest : public ModulesFixture {};

TEST_F(ModulesFieldsTest, FieldsReadAndWriteByName) {
    const engine::FieldTable& fields = ModulesFields();
    ASSERT_TRUE(fields.find("statusGame"));
    EXPECT_TRUE(fields.find("statusGame")->setText("bonusEffect"));
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    // An unknown name is refused and the field keeps its value, as the next line confirms.
    EXPECT_FALSE(fields.find("statusGame")->setText("flying"));
    EXPECT_EQ(fields.find("statusGame")->text(), "\"bonusEffect\"");
    EXPECT_TRUE(fields.find("listHeroUnlock")->setText("001;004"));
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "004"}));
    // Digits followed by letters are refused as a whole; the leading 12 is not taken.
    EXPECT_FALSE(fields.find("totalKey")->setText("12abc"));
    EXPECT_EQ(fields.find("speedGame")->text(), "0.78");
    EXPECT_EQ(fields.find("timeUseSkis")->text(), "[10,12]");
    EXPECT_EQ(fields.find("mainCharacter"), nullptr);  // scene references are not fields
    EXPECT_TRUE(FindModulesOperation("HandleReborn"));
    EXPECT_FALSE(FindModulesOperation("NoSuchThing"));
}
}  // namespace
