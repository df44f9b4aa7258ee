// Per-run counters of the accepted mission and challenge, read afresh from
// their stored texts at every run reset so progress counts within one run.
#include <string>
#include <vector>

#include "core/Modules.h"
#include "core/SavedText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
// Field `number` (counted from 1) of a ";" text, or "" when the text is short.
const std::string& field(const std::vector<std::string>& fields, size_t number) {
    static const std::string kMissing;
    return number - 1 < fields.size() ? fields[number - 1] : kMissing;
}

std::vector<std::string> goalFields(const std::string& text, size_t expected, const char* what) {
    std::vector<std::string> fields = SavedText::SplitList(text);
    if (fields.size() < expected)
        engine::logWarn("{} text '{}' has {} fields, not {}; the missing ones count as 0", what, text.substr(0, 80),
                        fields.size(), expected);
    return fields;
}

// One entry per letter; a multi-byte UTF-8 letter stays whole.
std::vector<std::string> letters(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        size_t n = 1;
        auto lead = static_cast<unsigned char>(word[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        out.push_back(word.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    std::vector<std::string> fields = goalFields(dataMissionsUse, 6, "mission");
    indexItemMissions = IntParseFast(field(fields, 3));
    totalItemMissions = IntParseFast(field(fields, 4));
    indexBonusMissions = IntParseFast(field(fields, 5));
    totalBonusMissions = IntParseFast(field(fields, 6));
    runItemMissions = 0;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    std::vector<std::string> fields = goalFields(dataChallengeUse, 5, "challenge");
    listTextRequire = letters(field(fields, 3));
    listTextColect.clear();
    indexBonusChallenge = IntParseFast(field(fields, 4));
    std::vector<std::string> range = SavedText::SplitList(field(fields, 5), ',');
    int low = IntParseFast(range[0]);
    int high = range.size() > 1 ? IntParseFast(range[1]) : low;
    totalBonusChallenge = engine::Random::global().range(low, high);
}
