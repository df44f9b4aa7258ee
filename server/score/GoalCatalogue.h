#pragma once
// The operator's catalogue of daily goals and the texts drawn from it: one
// mission and one challenge per UTC day, the same for every player and every
// server reading the same catalogue.
//
//   mission:   DAY;ID;ITEM;REQUIRED;REWARD_KIND;AMOUNT      20240517;gems;0;20;0;800
//   challenge: DAY;ID;WORD;REWARD_KIND;LOW,HIGH             20240517;run;RUN;1;2,6
//
// Every text is made of digits, Latin letters and ",-./;" only, the characters
// the game can keep in its saved data, and holds only values the game accepts:
// known item kinds, reward kinds 0-4 within the game's caps, words of letters it
// has pickups for. load() refuses a catalogue that could produce anything else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoreserver {

struct Range {
    int64_t low = 0;
    int64_t high = 0;
};

struct Reward {
    int kind = 0;
    Range amount;
};

struct MissionKind {
    std::string id;
    int item = 0;
    Range required;  // both ends included
};

struct ChallengeWord {
    std::string id;
    std::string word;
};

class GoalCatalogue {
public:
    // Nothing, with the problem in `why`, for a catalogue the game could not use.
    static std::optional<GoalCatalogue> load(std::string_view json, std::string* why);

    // `day`: days since 1970-01-01 (UTC).
    std::string missionFor(int64_t day) const;
    std::string challengeFor(int64_t day) const;

private:
    int itemKinds_ = 0;
    std::vector<MissionKind> missions_;
    std::vector<Reward> missionRewards_;   // amount: both ends included
    std::string letters_;
    std::vector<ChallengeWord> challenges_;
    std::vector<Reward> challengeRewards_;  // amount: sent as "low,high", the game draws low..high-1
};

// 20240517 for the day 19860.
std::string dayStamp(int64_t day);

}  // namespace scoreserver
