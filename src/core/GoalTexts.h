#pragma once
// The daily goals' texts, as the score server sends them and the saved game
// keeps them ("first;second;item;required;kind;amount" for a mission,
// "first;second;word;kind;low,high" for a challenge), read and checked. A text
// the game cannot use (a kind outside its lists, a count of 0, a number that is
// not 1 to 9 digits, a letter without a model, a range that is not "low,high"
// with low < high) is refused as a whole: it is never offered, kept or paid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListChallengeClass.h"

// Coins, keys, hoverboards, head starts, score boosters.
inline constexpr int kRewardKinds = 5;

struct MissionGoal {
    int item = 0;
    int required = 0;
    int rewardKind = 0;
    int rewardAmount = 0;
};

struct ChallengeGoal {
    std::vector<std::string> letters;  // one code point each, in order
    int rewardKind = 0;
    int rewardLow = 0;   // the amount is drawn from low to high - 1
    int rewardHigh = 0;
};

// The text without the CR and LF a server or a hand edit leaves at its end.
std::string TrimGoalText(std::string_view text);

// The code points of a UTF-8 word, each as its own UTF-8 text; nothing when the
// word is not well-formed UTF-8. A player reads code points, so "É" is one letter.
std::optional<std::vector<std::string>> SplitLetters(std::string_view word);

// Read against `itemKinds` mission kinds, or against the letters that have models.
std::optional<MissionGoal> ReadMission(std::string_view text, size_t itemKinds, std::string& why);
std::optional<ChallengeGoal> ReadChallenge(std::string_view text, const std::vector<ListChallengeClass>& models,
                                           std::string& why);
// The same against Modules.listMissions and Modules.listChallenge.
std::optional<MissionGoal> ReadMission(std::string_view text, std::string& why);
std::optional<ChallengeGoal> ReadChallenge(std::string_view text, std::string& why);
