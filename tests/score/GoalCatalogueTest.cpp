/*
 * Checks the catalogue from which the score server draws its daily missions and challenges. The
 * built-in catalogue is loaded and asked for sixty consecutive days, and each resulting text is
 * split into its fields and held to the ranges the game can read. A second group starts from a
 * small valid catalogue, spoils one value at a time and expects loading to fail with a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "BuiltInFiles.h"
#include "GoalCatalogue.h"

using namespace scoreserver;

namespace {
// Empty fields are kept: "a;;b" gives three fields and an empty string gives one, so the field
// counts checked below are exact.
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
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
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
        // Asking twice must give the same text, as the day alone decides the mission.
        EXPECT_EQ(m, c.missionFor(day)) << "one mission per day";
        EXPECT_TRUE(savable(m)) << m;
        auto f = split(m, ';');
        ASSERT_EQ(f.size(), 6u) << m;
        EXPECT_EQ(f[0], dayStamp(day));
        // Field 2 is the item, field 3 the required number, and fields 4 and 5 the reward's kind
        // and amount. The limit on the amount depends on the kind: multiples of 100 for kind 0, at
        // most 10 for kind 3, at most 7 for kind 4.
        int item = std::stoi(f[2]), kind = std::stoi(f[4]), amount = std::stoi(f[5]);
        EXPECT_TRUE(item >= 0 && item < 5) << m;
        EXPECT_GE(std::stoi(f[3]), 1);
        EXPECT_TRUE(kind >= 0 && kind <= 4) << m;
        if (kind == 0) {
            EXPECT_EQ(amount % 100, 0) << m;
        }
        if (kind == 3) {
            EXPECT_LE(amount, 10) << m;
        }
        if (kind == 4) {
            EXPECT_LE(amount, 7) << m;
        }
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
        // all_of is true for an empty word, so emptiness has to be ruled out separately.
        EXPECT_FALSE(f[2].empty());
        EXPECT_TRUE(std::all_of(f[2].begin(), f[2].end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) << t;
        auto range = split(f[4], ',');
        ASSERT_EQ(range.size(), 2u) << t;
        // The upper end must be strictly greater, so "1,3" passes and "3,3" does not.
        EXPECT_GT(std::stoi(range[1]), std::stoi(range[0])) << t;
    }
}

TEST(GoalCatalogue, DayStampsAreCalendarDates) {
    EXPECT_EQ(dayStamp(0), "19700101");
    // 54 years of 365 days plus 13 leap days make 19723 for 1 January 2024, and 137 days later it
    // is 17 May.
    EXPECT_EQ(dayStamp(19860), "20240517");
}

// A small good catalogue with one value replaced (a JSON pointer and the new value).
struct Break {
    const char* pointer;
    const char* value;
};
class BadCatalogue : public ::testing::TestWithParam<Break> {};

TEST_P(BadCatalogue, IsRefusedWithAReason) {
    auto good = nlohmann::json::parse(R"({"missionItemKinds": 2,
        "missions": [{"id": "a", "item": 0, "required": [1, 5]}],
        "missionRewards": [{"kind": 0, "amount": [100, 500]}], "challengeLetters": "ABC",
        "challenges": [{"id": "cab", "word": "CAB"}], "challengeRewards": [{"kind": 1, "amount": [1, 3]}]})");
    std::string why;
    // The untouched catalogue must load first, so that the refusal below can only come from the
    // replaced value.
    ASSERT_TRUE(GoalCatalogue::load(good.dump(), &why)) << why;
    good[nlohmann::json::json_pointer(GetParam().pointer)] = nlohmann::json::parse(GetParam().value);
    EXPECT_FALSE(GoalCatalogue::load(good.dump(), &why)) << GetParam().pointer;
    EXPECT_FALSE(why.empty());
}

// Each case breaks one rule. With 2 item kinds only items 0 and 1 exist, so 2 is refused; "CAT"
// needs a T that the letters "ABC" lack; and 8 is over the limit of 7 for reward kind 4.
INSTANTIATE_TEST_SUITE_P(Catalogues, BadCatalogue, ::testing::Values(
    Break{"/missions/0/item", "2"}, Break{"/missions/0/id", R"("a;b")"}, Break{"/missions/0/id", R"("a b")"},
    Break{"/missions/0/required", "[5, 1]"}, Break{"/missions/0/required", "[0, 1]"}, Break{"/missions", "[]"},
    Break{"/missionRewards/0/kind", "5"}, Break{"/missionRewards/0", R"({"kind": 4, "amount": [1, 8]})"},
    Break{"/challenges/0/word", R"("CAT")"}, Break{"/challengeLetters", R"("CAB\u00c9")"},
    Break{"/challengeRewards/0/amount", "[3, 3]"}, Break{"/missionItemKinds", R"("2")"}));

TEST(GoalCatalogue, NonObjectsAreRefused) {
    std::string why;
    // In turn: no text, an array, an object without any of the required entries, and an object cut
    // short.
    for (const char* text : {"", "[]", "{}", "{"}) EXPECT_FALSE(GoalCatalogue::load(text, &why)) << text;
}
