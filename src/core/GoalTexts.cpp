/*
 * Turns the text of a daily mission or challenge into checked numbers and letters. The text is
 * split into fields, and the first check that fails ends the reading with nothing returned and the
 * reason in `why`. The first two fields count towards the total but are not examined. The
 * overloads without a list argument read Modules::listMissions and Modules::listChallenge, so
 * those must be filled first; while they are empty, every goal is refused.
 */
#include "core/GoalTexts.h"

#include <algorithm>

#include "core/Modules.h"
#include "core/SavedText.h"
#include "platform/text/Utf8.h"

namespace {

constexpr size_t kMissionFields = 6;
constexpr size_t kChallengeFields = 5;
// Nine digits always fit an int.
constexpr size_t kMaxDigits = 9;

// The count must match exactly, so surplus fields are refused like missing ones: five in a mission
// give "has 5 fields, not 6".
std::optional<std::vector<std::string>> Fields(std::string_view text, size_t expected, std::string& why) {
    std::vector<std::string> fields = SavedText::SplitList(std::string(text));
    if (fields.size() == expected) return fields;
    why = "has " + std::to_string(fields.size()) + " fields, not " + std::to_string(expected);
    return std::nullopt;
}

// Testing the characters first refuses signs, spaces and decimal points, so IntParseFast gets
// plain digits and callers need no check for negative numbers.
std::optional<int> Digits(const std::string& field, const char* what, std::string& why) {
    bool digits = !field.empty() && field.size() <= kMaxDigits &&
                  std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) return Modules::IntParseFast(field);
    // Only the first 16 bytes are quoted, which keeps the message short when the field is a long
    // piece of broken text.
    why = std::string(what) + " '" + field.substr(0, 16) + "' is not 1 to 9 digits";
    return std::nullopt;
}

// The upper bound is enough because `kind` comes from Digits and cannot be negative; 0 to 4 pass.
bool RewardKindKnown(int kind, std::string& why) {
    if (kind < kRewardKinds) return true;
    why = "reward kind " + std::to_string(kind) + " is none of the game's " + std::to_string(kRewardKinds);
    return false;
}

bool HasModel(const std::vector<ListChallengeClass>& models, const std::string& letter) {
    return std::any_of(models.begin(), models.end(), [&](const ListChallengeClass& m) { return m.value == letter; });
}

}  // namespace

std::string TrimGoalText(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return std::string(text);
}

// An empty word gives an empty list, not nullopt; ReadChallenge tells the two apart to name the
// right reason.
std::optional<std::vector<std::string>> SplitLetters(std::string_view word) {
    if (!engine::isValidUtf8(word)) return std::nullopt;
    std::vector<std::string> letters;
    for (size_t pos = 0; pos < word.size();) {
        size_t start = pos;
        // Moves pos past one code point, so start to pos spans its bytes: a two-byte letter
        // followed by "a" gives the ranges 0-2 and 2-3.
        engine::decodeUtf8(word, pos);
        letters.emplace_back(word.substr(start, pos - start));
    }
    return letters;
}

std::optional<MissionGoal> ReadMission(std::string_view text, size_t itemKinds, std::string& why) {
    auto fields = Fields(text, kMissionFields, why);
    if (!fields) return std::nullopt;
    auto item = Digits((*fields)[2], "item", why);
    // Each field is read only if the one before it succeeded. `why` therefore keeps the first
    // failure, and testing `amount` alone covers all four.
    auto required = item ? Digits((*fields)[3], "required count", why) : std::nullopt;
    auto kind = required ? Digits((*fields)[4], "reward kind", why) : std::nullopt;
    auto amount = kind ? Digits((*fields)[5], "reward amount", why) : std::nullopt;
    if (!amount) return std::nullopt;
    if (static_cast<size_t>(*item) >= itemKinds) {
        why = "item " + std::to_string(*item) + " is none of the game's " + std::to_string(itemKinds) + " mission kinds";
        return std::nullopt;
    }
    if (*required == 0) {
        why = "asks for 0 pickups";
        return std::nullopt;
    }
    if (!RewardKindKnown(*kind, why)) return std::nullopt;
    return MissionGoal{*item, *required, *kind, *amount};
}

std::optional<ChallengeGoal> ReadChallenge(std::string_view text, const std::vector<ListChallengeClass>& models,
                                           std::string& why) {
    auto fields = Fields(text, kChallengeFields, why);
    if (!fields) return std::nullopt;
    std::optional<std::vector<std::string>> letters = SplitLetters((*fields)[2]);
    if (!letters || letters->empty()) {
        why = letters ? "has an empty word" : "has a word that is not UTF-8";
        return std::nullopt;
    }
    for (const std::string& letter : *letters)
        if (!HasModel(models, letter)) {
            why = "has the letter '" + letter + "', which has no model";
            return std::nullopt;
        }
    auto kind = Digits((*fields)[3], "reward kind", why);
    if (!kind || !RewardKindKnown(*kind, why)) return std::nullopt;
    // The range is a list inside a field, split by a comma so that it does not add to the field
    // count.
    std::vector<std::string> range = SavedText::SplitList((*fields)[4], ',');
    if (range.size() != 2) {
        why = "reward range '" + (*fields)[4].substr(0, 24) + "' is not low,high";
        return std::nullopt;
    }
    auto low = Digits(range[0], "reward low", why);
    auto high = low ? Digits(range[1], "reward high", why) : std::nullopt;
    if (!high) return std::nullopt;
    // The high end is exclusive: "5,5" leaves nothing to draw, while "5,6" can only give 5.
    if (*high <= *low) {
        why = "reward range " + std::to_string(*low) + "," + std::to_string(*high) + " is empty";
        return std::nullopt;
    }
    return ChallengeGoal{std::move(*letters), *kind, *low, *high};
}

std::optional<MissionGoal> ReadMission(std::string_view text, std::string& why) {
    return ReadMission(text, Modules::listMissions.size(), why);
}

std::optional<ChallengeGoal> ReadChallenge(std::string_view text, std::string& why) {
    return ReadChallenge(text, Modules::listChallenge, why);
}
