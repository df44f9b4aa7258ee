#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BuiltInFiles.h"
#include "GoalCatalogue.h"

using namespace scoreserver;

namespace {
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s)
        if (c == sep)
            out.emplace_back();
        else
            out.back().push_back(c);
    return out;
}

// The characters the game keeps in its saved data unchanged.
bool savable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view(",-./;").find(c) != std::string_view::npos;
    });
}

GoalCatalogue shipped() {
    std::string why;
    auto c = GoalCatalogue::load(builtInCatalogue(), &why);
    EXPECT_TRUE(c) << why;
    return *c;
}
}  // namespace

TEST(GoalCatalogue, DailyMissionsAreSixSavableFieldsTheGameAccepts) {
    GoalCatalogue c = shipped();
    std::set<std::string> texts;
    for (int64_t day = 19000; day < 19060; ++day) {
        std::string m = c.missionFor(day);
        EXPECT_EQ(m, c.missionFor(day)) << "one mission per day";
        EXPECT_TRUE(savable(m)) << m;
        auto f = split(m, ';');
        ASSERT_EQ(f.size(), 6u) << m;
        EXPECT_EQ(f[0], dayStamp(day));
        int item = std::stoi(f[2]), kind = std::stoi(f[4]), amount = std::stoi(f[5]);
        EXPECT_TRUE(item >= 0 && item < 5) << m;
        EXPECT_GE(std::stoi(f[3]), 1);
        EXPECT_TRUE(kind >= 0 && kind <= 4) << m;
        if (kind == 0) EXPECT_EQ(amount % 100, 0) << m;
        if (kind == 3) EXPECT_LE(amount, 10) << m;
        if (kind == 4) EXPECT_LE(amount, 7) << m;
        texts.insert(m);
    }
    EXPECT_EQ(texts.size(), 60u) << "the day stamp makes every day's text new";
}

TEST(GoalCatalogue, DailyChallengesAreFiveSavableFieldsWithADrawableRange) {
    GoalCatalogue c = shipped();
    for (int64_t day = 19000; day < 19060; ++day) {
        std::string t = c.challengeFor(day);
        EXPECT_TRUE(savable(t)) << t;
        auto f = split(t, ';');
        ASSERT_EQ(f.size(), 5u) << t;
        EXPECT_FALSE(f[2].empty());
        EXPECT_TRUE(std::all_of(f[2].begin(), f[2].end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) << t;
        auto range = split(f[4], ',');
        ASSERT_EQ(range.size(), 2u) << t;
        EXPECT_GT(std::stoi(range[1]), std::stoi(range[0])) << t;
    }
}

TEST(GoalCatalogue, DayStampsAreCalendarDates) {
    EXPECT_EQ(dayStamp(0), "19700101");
    EXPECT_EQ(dayStamp(19860), "20240517");
}

class BadCatalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(BadCatalogue, IsRefusedWithAReason) {
    std::string why;
    EXPECT_FALSE(GoalCatalogue::load(GetParam(), &why));
    EXPECT_FALSE(why.empty());
}

#define GOOD_REST                                                                                       \
    R"("missionRewards": [{"kind": 0, "amount": [100, 500]}], "challengeLetters": "ABC",)"            \
    R"("challenges": [{"id": "cab", "word": "CAB"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})"
INSTANTIATE_TEST_SUITE_P(Catalogues, BadCatalogue, ::testing::Values(
    "", "[]", "{}",
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 2, "required": [1, 5]}], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [{"id": "a;b", "item": 0, "required": [1, 5]}], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [{"id": "a b", "item": 0, "required": [1, 5]}], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [5, 1]}], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [0, 1]}], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [], )" GOOD_REST,
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 5, "amount": [1, 2]}], "challengeLetters": "ABC",
        "challenges": [{"id": "cab", "word": "CAB"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})",
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 4, "amount": [1, 8]}], "challengeLetters": "ABC",
        "challenges": [{"id": "cab", "word": "CAB"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})",
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 0, "amount": [100, 500]}], "challengeLetters": "ABC",
        "challenges": [{"id": "cab", "word": "CAT"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})",
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 0, "amount": [100, 500]}], "challengeLetters": "AB\u00c9",
        "challenges": [{"id": "ab", "word": "AB"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})",
    R"({"missionItemKinds": 2, "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 0, "amount": [100, 500]}], "challengeLetters": "ABC",
        "challenges": [{"id": "cab", "word": "CAB"}], "challengeRewards": [{"kind": 1, "amount": [3, 3]}]})"));
#undef GOOD_REST
