/*
 * Reads a JSON catalogue into checked lists and draws a day's mission and challenge texts from
 * them. Each check throws a Problem, which load() turns into a message and an empty result, so a
 * half-filled catalogue never gets out. The drawing methods do no checks of their own: they rely
 * on load() for lists with entries, ranges in order and texts free of separators. They change no
 * state, as each call seeds its own generator from the day.
 */
#include "GoalCatalogue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <random>

namespace scoreserver {

namespace {
using Json = nlohmann::json;

// The most of each reward kind a player can hold: coins, keys, hoverboards,
// head starts, score boosters.
constexpr int64_t kRewardCaps[] = {1'000'000, 10'000, 9999, 10, 7};
constexpr int kRewardKinds = 5;

// Carries the message of a failed check up to load(), the one place that catches it.
struct Problem {
    std::string text;
};

// Leaves out ";" and ",", which separate the fields of the finished texts. The cast matters
// because std::isalnum is undefined for negative char values.
bool idCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '/';
}

std::string readId(const Json& j, const std::string& where) {
    // contains() comes first because reading a missing key of a const Json is undefined. It is
    // also false when `j` is no object, so an entry such as 5 ends here with a message.
    if (!j.contains("id") || !j["id"].is_string()) throw Problem{where + ": id must be a text"};
    std::string id = j["id"];
    if (id.empty() || id.size() > 24 || !std::all_of(id.begin(), id.end(), idCharacter))
        throw Problem{where + ": id must be 1 to 24 letters, digits or - . /"};
    return id;
}

int64_t readInt(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw Problem{where + ": " + key + " must be a whole number"};
    return j[key].get<int64_t>();
}

Range readRange(const Json& j, const char* key, const std::string& where) {
    // The conditional makes a temporary copy, which the reference keeps alive to the end of the
    // function. A missing key becomes null and fails the array test below.
    const Json& r = j.contains(key) ? j[key] : Json();
    if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() || !r[1].is_number_integer())
        throw Problem{where + ": " + key + " must be [low, high]"};
    return {r[0].get<int64_t>(), r[1].get<int64_t>()};
}

// Refusing an empty list here is what lets pick() work without a check.
const Json& readArray(const Json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_array() || j[key].empty())
        throw Problem{std::string(key) + " must be a list with at least one entry"};
    return j[key];
}

// `highIncluded`: whether the game can be given `high` itself.
std::vector<Reward> readRewards(const Json& list, const char* key, bool highIncluded) {
    std::vector<Reward> rewards;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = fmt::format("{}[{}]", key, i);
        Reward r{static_cast<int>(readInt(list[i], "kind", where)), readRange(list[i], "amount", where)};
        if (r.kind < 0 || r.kind >= kRewardKinds) throw Problem{where + ": kind must be 0 to 4"};
        // The highest amount that can be given out, which is what the cap applies to. For kind 4
        // with cap 7, [2, 8] passes when high is excluded (top 7) and fails when it is included
        // (top 8). An excluded high equal to low leaves nothing to draw: [3, 3] has top 2 and is
        // refused.
        int64_t top = highIncluded ? r.amount.high : r.amount.high - 1;
        if (r.amount.low < 1 || top < r.amount.low || top > kRewardCaps[r.kind])
            throw Problem{fmt::format("{}: amount must lie within 1 and {} with low {} high", where, kRewardCaps[r.kind],
                                      highIncluded ? "<=" : "<")};
        rewards.push_back(r);
    }
    return rewards;
}

// The seed depends on nothing but the day and the salt, so asking again for a day repeats the same
// draws. std::seed_seq keeps 32 bits of each value, hence the day is passed in two halves.
std::mt19937_64 dayGenerator(int64_t day, uint64_t salt) {
    std::seed_seq seed{static_cast<uint32_t>(day), static_cast<uint32_t>(day >> 32), static_cast<uint32_t>(salt)};
    return std::mt19937_64(seed);
}

template <class T>
const T& pick(const std::vector<T>& v, std::mt19937_64& g) {
    // `v` must have an entry: with none, size() - 1 would wrap to the largest size_t.
    return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(g)];
}

// Both ends can come out; low must not be above high.
int64_t draw(Range r, std::mt19937_64& g) { return std::uniform_int_distribution<int64_t>(r.low, r.high)(g); }

// Coins come in hundreds, at least one hundred.
int64_t roundCoins(int64_t amount) { return std::max<int64_t>(100, (amount + 50) / 100 * 100); }
}  // namespace

std::string dayStamp(int64_t day) {
    std::chrono::year_month_day d{std::chrono::sys_days{std::chrono::days{day}}};
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                       static_cast<unsigned>(d.day()));
}

std::optional<GoalCatalogue> GoalCatalogue::load(std::string_view text, std::string* why) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the first check
    // below reports.
    Json j = Json::parse(text, nullptr, false);
    GoalCatalogue c;
    try {
        if (j.is_discarded() || !j.is_object()) throw Problem{"not a JSON object"};
        // Read before the missions, because each mission's item is checked against it.
        c.itemKinds_ = static_cast<int>(readInt(j, "missionItemKinds", "catalogue"));
        if (c.itemKinds_ < 1 || c.itemKinds_ > 64) throw Problem{"missionItemKinds must be 1 to 64"};
        const Json& missions = readArray(j, "missions");
        for (size_t i = 0; i < missions.size(); ++i) {
            std::string where = fmt::format("missions[{}]", i);
            MissionKind m{readId(missions[i], where), static_cast<int>(readInt(missions[i], "item", where)),
                          readRange(missions[i], "required", where)};
            // Items count from 0: with 3 kinds, 0 to 2 are valid.
            if (m.item < 0 || m.item >= c.itemKinds_) throw Problem{where + ": item must be below missionItemKinds"};
            if (m.required.low < 1 || m.required.high < m.required.low || m.required.high > 10'000)
                throw Problem{where + ": required must be [low, high] within 1 and 10000"};
            c.missions_.push_back(m);
        }
        c.missionRewards_ = readRewards(readArray(j, "missionRewards"), "missionRewards", true);
        if (!j.contains("challengeLetters") || !j["challengeLetters"].is_string())
            throw Problem{"challengeLetters must be a text"};
        // Stored before the challenges are read, because every word is checked against these
        // letters.
        c.letters_ = j["challengeLetters"];
        if (c.letters_.empty() ||
            !std::all_of(c.letters_.begin(), c.letters_.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }))
            throw Problem{"challengeLetters must be Latin letters or digits"};
        const Json& challenges = readArray(j, "challenges");
        for (size_t i = 0; i < challenges.size(); ++i) {
            std::string where = fmt::format("challenges[{}]", i);
            if (!challenges[i].contains("word") || !challenges[i]["word"].is_string())
                throw Problem{where + ": word must be a text"};
            ChallengeWord w{readId(challenges[i], where), challenges[i]["word"]};
            // Tests membership only, so a word may repeat a letter. Case counts: "run" fails if
            // the letters hold only "RUN".
            if (w.word.empty() || w.word.size() > 16 ||
                !std::all_of(w.word.begin(), w.word.end(), [&](char ch) { return c.letters_.find(ch) != std::string::npos; }))
                throw Problem{where + ": word must be 1 to 16 of the challengeLetters"};
            c.challenges_.push_back(w);
        }
        c.challengeRewards_ = readRewards(readArray(j, "challengeRewards"), "challengeRewards", false);
    } catch (const Problem& p) {
        // The caller may pass null when it does not want the reason.
        if (why) *why = p.text;
        return std::nullopt;
    }
    return c;
}

std::string GoalCatalogue::missionFor(int64_t day) const {
    // The salt differs from the one in challengeFor(), which gives the two goals of a day separate
    // random sequences. The draws below share one generator, so adding, removing or reordering one
    // changes the text for days already handed out.
    auto g = dayGenerator(day, 0x6d697373);
    const MissionKind& m = pick(missions_, g);
    int64_t required = draw(m.required, g);
    const Reward& r = pick(missionRewards_, g);
    int64_t amount = draw(r.amount, g);
    // Only coins are rounded, to the nearest hundred: 849 becomes 800, 850 becomes 900, and 40 is
    // raised to 100.
    if (r.kind == 0) amount = std::min(roundCoins(amount), kRewardCaps[0]);
    return fmt::format("{};{};{};{};{};{}", dayStamp(day), m.id, m.item, required, r.kind, amount);
}

std::string GoalCatalogue::challengeFor(int64_t day) const {
    auto g = dayGenerator(day, 0x6368616c);
    const ChallengeWord& w = pick(challenges_, g);
    const Reward& r = pick(challengeRewards_, g);
    // The reward's range goes out as it stands, with no amount drawn here.
    return fmt::format("{};{};{};{};{},{}", dayStamp(day), w.id, w.word, r.kind, r.amount.low, r.amount.high);
}

}  // namespace scoreserver
