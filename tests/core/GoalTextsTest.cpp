// The daily goals' texts as the server sends them and the saved game keeps
// them: what is refused, what is read, and that a refused text is never kept
// or paid; the reward additions that could overflow.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "ModulesFixture.h"
#include "core/GoalTexts.h"

namespace {

// Pairs each letter with an empty handle, because the readers under test need the letters and not
// the models drawn for them.
std::vector<ListChallengeClass> Letters(std::initializer_list<const char*> letters) {
    std::vector<ListChallengeClass> out;
    for (const char* l : letters) out.emplace_back(l, engine::Handle{});
    return out;
}

// For a refused text `read` stays zeroed and is never compared; the test returns before it looks
// at the fields.
struct MissionCase {
    const char* text;
    bool accepted;
    MissionGoal read;
};

class MissionTexts : public ::testing::TestWithParam<MissionCase> {};

// A text is taken whole or not at all, so a refusal has to hand back no goal and also a non-empty
// reason. Trimming comes first, as the "\r\n" case depends on it: the line end would otherwise
// stay attached to the last number.
TEST_P(MissionTexts, AreReadOrRefusedWhole) {
    std::string why;
    // The 5 is the number of item kinds, which makes 0 to 4 the items that can be read; the table
    // below tries both 4 and 5.
    std::optional<MissionGoal> m = ReadMission(TrimGoalText(GetParam().text), 5, why);
    ASSERT_EQ(m.has_value(), GetParam().accepted) << GetParam().text << ": " << why;
    // The assertion above has already matched the outcome with the case, so an empty result here
    // is an expected refusal, and returning keeps the lines below from reading an empty optional.
    if (!m) {
        EXPECT_FALSE(why.empty());
        return;
    }
    EXPECT_EQ(m->item, GetParam().read.item);
    EXPECT_EQ(m->required, GetParam().read.required);
    EXPECT_EQ(m->rewardKind, GetParam().read.rewardKind);
    EXPECT_EQ(m->rewardAmount, GetParam().read.rewardAmount);
}

// An accepted text has six fields, and the numbers come from the last four. In "12;x;2;20;0;150"
// the item is 2, the required count 20, the reward kind 0 and the amount 150, while the first two
// fields may be words, as "gems" shows. Nine digits are the longest number taken, so 999999999
// passes. A sign, an inner space or an empty last field refuses the whole text.
INSTANTIATE_TEST_SUITE_P(
    Goals, MissionTexts,
    ::testing::Values(MissionCase{"12;x;2;20;0;150", true, {2, 20, 0, 150}},
                      MissionCase{"20240517;gems;4;9;4;1\r\n", true, {4, 9, 4, 1}},  // CRLF as a server may end it
                      MissionCase{"20240517;gems;0;999999999;1;999999999", true, {0, 999999999, 1, 999999999}},
                      MissionCase{"a;b;2;20;0", false, {}},            // 5 fields
                      MissionCase{"a;b;2;20;0;150;7", false, {}},      // 7 fields
                      MissionCase{"a;b;5;20;0;150", false, {}},        // item past the 5 kinds
                      MissionCase{"a;b;2;0;0;150", false, {}},         // nothing to collect
                      MissionCase{"a;b;2;20;5;150", false, {}},        // no reward kind 5
                      MissionCase{"a;b;2;1000000000;0;150", false, {}},  // 10 digits would wrap
                      MissionCase{"a;b;-2;20;0;150", false, {}},
                      MissionCase{"a;b;2; 20;0;150", false, {}},
                      MissionCase{"a;b;2;20;0;", false, {}},
                      MissionCase{"null", false, {}}, MissionCase{"", false, {}}));

// The range is half open: `low` can be drawn and `high` cannot, which is why a text with equal
// ends is refused as empty.
struct ChallengeCase {
    const char* text;
    bool accepted;
    std::vector<std::string> letters;
    int low, high;
};

class ChallengeTexts : public ::testing::TestWithParam<ChallengeCase> {};

// The models hold both "R" and "r", so the case "rUN" has to come back with its small r; matching
// without regard to case would lose it. The accented letter is two bytes in UTF-8 and must still
// come back as one entry.
TEST_P(ChallengeTexts, AreReadOrRefusedWhole) {
    const auto models = Letters({"R", "U", "N", "\xc3\x89", "r"});
    std::string why;
    std::optional<ChallengeGoal> c = ReadChallenge(TrimGoalText(GetParam().text), models, why);
    ASSERT_EQ(c.has_value(), GetParam().accepted) << GetParam().text << ": " << why;
    if (!c) {
        EXPECT_FALSE(why.empty());
        return;
    }
    EXPECT_EQ(c->letters, GetParam().letters);
    EXPECT_EQ(c->rewardLow, GetParam().low);
    EXPECT_EQ(c->rewardHigh, GetParam().high);
}

// Here five fields are needed: the word is the third, the reward kind the fourth and the range the
// fifth. "d;run;RUN;1;5,10" gives the letters R, U and N with the range 5 to 10. One letter
// without a model refuses the whole word.
INSTANTIATE_TEST_SUITE_P(
    Goals, ChallengeTexts,
    ::testing::Values(ChallengeCase{"d;run;RUN;1;5,10", true, {"R", "U", "N"}, 5, 10},
                      ChallengeCase{"d;run;RUN;1;5,10\n", true, {"R", "U", "N"}, 5, 10},
                      // One letter a code point, as the player reads it, not one a 16-bit unit or a byte.
                      ChallengeCase{"d;e;R\xc3\x89N;0;1,2", true, {"R", "\xc3\x89", "N"}, 1, 2},
                      ChallengeCase{"d;run;rUN;1;0,1", true, {"r", "U", "N"}, 0, 1},
                      ChallengeCase{"d;run;RUN;1", false, {}, 0, 0},          // 4 fields
                      ChallengeCase{"d;run;RUN;1;5,10;x", false, {}, 0, 0},   // 6 fields
                      ChallengeCase{"d;run;;1;5,10", false, {}, 0, 0},        // empty word
                      ChallengeCase{"d;run;RUX;1;5,10", false, {}, 0, 0},     // X has no model
                      ChallengeCase{"d;run;RU\xff;1;5,10", false, {}, 0, 0},  // not UTF-8
                      ChallengeCase{"d;run;RUN;1;10", false, {}, 0, 0},       // no ","
                      ChallengeCase{"d;run;RUN;1;10,10", false, {}, 0, 0},    // hi = lo
                      ChallengeCase{"d;run;RUN;1;10,5", false, {}, 0, 0},     // hi < lo
                      ChallengeCase{"d;run;RUN;1;5,10,20", false, {}, 0, 0},
                      ChallengeCase{"d;run;RUN;9;5,10", false, {}, 0, 0},     // no reward kind 9
                      ChallengeCase{"d;run;RUN;1;5,1000000000", false, {}, 0, 0}));

class AcceptedGoals : public ModulesFixture {
protected:
    // The base set-up loads the start-up values into the shared record, so the lists are filled
    // after it. Five missions make 0 to 4 the valid items, and the three letters make RUN a word
    // that can be completed.
    void SetUp() override {
        ModulesFixture::SetUp();
        Modules::listMissions.resize(5);
        Modules::listChallenge = Letters({"R", "U", "N"});
    }
};

// Both bad texts go in through the guarded writer, so their check copies match and only their
// content can cause the refusal. The second load, with usable texts under the same keys, shows
// that loading does not simply clear everything.
TEST_F(AcceptedGoals, ASavedTextTheGameCannotUseLoadsAsNone) {
    StoreGuarded("SaveDataMissions", "a;b;7;20;0;150");     // no item 7
    StoreGuarded("SaveDataChallenge", "a;b;RUN;1;10,5");     // empty range
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataChallengeUse, "");
    StoreGuarded("SaveDataMissions", "a;b;3;20;0;150");
    StoreGuarded("SaveDataChallenge", "a;b;RUN;1;5,10");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::dataMissionsUse, "a;b;3;20;0;150");
    EXPECT_EQ(Modules::dataChallengeUse, "a;b;RUN;1;5,10");
}

// The texts are put straight into the record here, past the check made on loading, so the reset
// has to read them again by itself. A required count of 0 makes the mission one that cannot be
// counted.
TEST_F(AcceptedGoals, ARunResetDropsAnAcceptedTextItCannotCount) {
    Modules::dataMissionsUse = "a;b;3;0;0;150";
    Modules::dataChallengeUse = "a;b;RAN;1;5,10";  // A has no model: the word could never be completed
    Modules::totalItemMissions = 4;
    Modules::ResetMissions();
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataChallengeUse, "");
    // An empty stored text, and not "<absent>", shows that the drop was written to the store;
    // otherwise the next load would find whatever was saved there before.
    EXPECT_EQ(Stored("SaveDataMissions"), "");
    EXPECT_EQ(Modules::totalItemMissions, 4) << "the counters of a dropped goal are left alone";
}

// The range 5,10 can give five values, 5 to 9. With even draws the chance that 200 resets miss one
// of them is about 2 in 10^19, so the exact comparison does not make the test flaky.
TEST_F(AcceptedGoals, AChallengeRangeIsDrawnAfreshAtEveryReset) {
    Modules::dataChallengeUse = "a;b;RUN;1;5,10";
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        Modules::ResetChallenge();
        seen.insert(Modules::totalBonusChallenge);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

// `total` points at a static field of the record, so its address can be taken when the table is
// built, while the start value is written in the test body, after the fixture has reset the
// record.
struct SaturationCase {
    int kind;
    int* total;
    int start, amount, expected;
};

class RewardAdditions : public ModulesFixture, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(RewardAdditions, StopAtTheLargestTotalInsteadOfWrapping) {
    const SaturationCase& c = GetParam();
    *c.total = c.start;
    Modules::BonusMissionsChallenge(c.kind, "", c.amount);
    EXPECT_EQ(*c.total, c.expected);
}

// Coins and keys stop at INT_MAX, the others at caps of their own: 9999, 10 and 7. A limit applied
// after a plain int addition would come too late, since 6 + INT_MAX has already overflowed before
// it can be compared with 7.
INSTANTIATE_TEST_SUITE_P(
    Goals, RewardAdditions,
    ::testing::Values(SaturationCase{0, &Modules::totalCoin, INT_MAX - 50, 999999999, INT_MAX},
                      SaturationCase{0, &Modules::totalCoin, 0, 150, 200},
                      SaturationCase{1, &Modules::totalKey, INT_MAX - 3, 999999999, INT_MAX},
                      SaturationCase{2, &Modules::totalSkis, 9000, 999999999, 9999},
                      SaturationCase{3, &Modules::totalHeadStart, 2, 999999999, 10},
                      SaturationCase{4, &Modules::totalScoreBooster, 6, INT_MAX, 7}));

}  // namespace
