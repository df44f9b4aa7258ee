// The start-up load: every saved value into the shared record, with defaults,
// the version rule and the daily reset.
#include <algorithm>
#include <optional>
#include <string>

#include "core/GoalTexts.h"
#include "core/LanguageSetup.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SavedText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/storage/PreferenceStore.h"

namespace {
// Fills the static fields of Modules from guarded texts in the store, putting a default wherever a
// text is absent, fails its check or is not a number. LoadDataSave at the bottom sets the check
// key before the first guarded read, then runs the load steps one after another. The order matters
// where steps share data: the version rule deletes track keys before loadTrackPosition reads them,
// and the language index is settled before texts are taken from it. The small helpers at the top
// turn text into numbers and lists, so each step only names its keys, defaults and limits.
constexpr size_t kCheckKeyLength = 5;

// The guarded text, or `fallback` when it is absent or fails its check.
std::string loadText(const char* key, const char* fallback) {
    // An empty result stands for both a missing value and one that fails its check, so a text
    // stored as empty also loads as the default.
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? std::string(fallback) : text;
}

// `text` as a number; `fallback` (always a number) when it is none.
int numberOr(const std::string& text, const std::string& fallback, const char* key) {
    if (std::optional<int> n = SavedText::Number(text)) return *n;
    engine::logWarn("saved value '{}' is not a whole number in range ('{}'); its default {} applies", key, text,
                    fallback);
    // The optional is dereferenced without a test, so each default passed in must itself parse as
    // a number.
    return *SavedText::Number(fallback);
}

// The default serves twice: an absent value is replaced by it silently, while a present but
// unreadable one reaches it through numberOr with a warning.
int loadInt(const char* key, const char* fallback) { return numberOr(loadText(key, fallback), fallback, key); }

// A negative saved count loads as 0, in line with saveCount, which never stores one below 0.
int loadCount(const char* key, const char* fallback) { return std::max(0, loadInt(key, fallback)); }

// Reverses the scaling used by the track position writers: a stored "1250" loads as 1.25. The
// division is done in float, since a whole-number division would drop the fraction.
float loadThousandths(const char* key) { return static_cast<float>(loadInt(key, "0")) / 1000.0f; }

// Part i of a ";" list, or the same part of `fallback` when the stored list is short.
int listPart(const std::vector<std::string>& parts, const std::vector<std::string>& fallback, size_t i,
             const char* key) {
    // With defaults "0;0;0" and a stored "7;3", parts 0 and 1 come from the store and part 2 from
    // the defaults. The index must lie within the default list.
    const std::string& text = i < parts.size() && !parts[i].empty() ? parts[i] : fallback[i];
    return numberOr(text, fallback[i], key);
}

std::vector<int> loadNumberList(const char* key, const char* fallback) {
    std::vector<std::string> parts = SavedText::SplitList(loadText(key, fallback));
    std::vector<std::string> defaults = SavedText::SplitList(fallback);
    std::vector<int> numbers;
    // The default list sets the length of the result and extra stored parts are ignored, so
    // callers can index up to the last default without a size test.
    for (size_t i = 0; i < defaults.size(); ++i) numbers.push_back(listPart(parts, defaults, i, key));
    return numbers;
}

// A damaged or foreign save must not skip the win ladder or pay it twice.
int clampLoaded(const char* field, int value, int max) {
    // With a max of 5, a saved 9 loads as 5 and a saved -2 as 0. The max must not be below 0,
    // which std::clamp requires.
    int kept = std::clamp(value, 0, max);
    if (kept != value) engine::logWarn("saved {} {} lies outside 0..{}; using {}", field, value, max, kept);
    return kept;
}

// A drawn 417 turns "Play" into "Play417". Two players can draw the same name, and the name is not
// stored here.
std::string randomName(const char* prefix) {
    return std::string(prefix) + std::to_string(engine::Random::global().range(0, 1000));
}

void loadTotals() {
    // The default is the score the field already holds, so a missing value leaves it as it was.
    // The temporary string behind c_str() lives until the whole statement ends, which covers its
    // use inside loadInt.
    Modules::totalScore = static_cast<float>(
        std::max(0, loadInt("SaveScore", SavedText::Score(Modules::totalScore).c_str())));
    Modules::totalCoin = loadCount("SaveCoin", "0");
    Modules::totalKey = loadCount("SaveKey", "0");
    Modules::totalSkis = loadCount("SaveSkis", "5");
    Modules::totalHeadStart = loadCount("SaveHeadStart", "3");
    Modules::totalScoreBooster = loadCount("SaveScoreBooster", "0");
    // The default codes match the default unlock lists in loadUpgrades, so a new record uses a
    // hero and skis that it also owns.
    Modules::codeHeroUse = loadText("SaveBodyHero", "001");
    Modules::codeSkisUse = loadText("SaveSkisHero", "001");
}

void loadUpgrades() {
    // Levels are held at both ends, 0 and maxLevelItem, without the log line that clampLoaded
    // writes.
    auto level = [](const char* key) { return std::clamp(loadInt(key, "0"), 0, Modules::maxLevelItem); };
    Modules::levelUpgradeRocket = level("SaveLevelRocket");
    Modules::levelUpgradePower = level("SaveLevelPower");
    Modules::levelUpgradeMagnet = level("SaveLevelMagnet");
    Modules::levelUpgradeXPoint = level("SaveLevelXPoint");
    Modules::levelUpgradeCable = level("SaveLevelCable");
    Modules::levelUpgradeSkis = level("SaveLevelSkis");
    Modules::listHeroUnlock = SavedText::SplitList(loadText("SaveHeroUnlock", "001"));
    Modules::listSkisUnlock = SavedText::SplitList(loadText("SaveSkisUnlock", "001"));
}

void loadSettings() {
    Modules::autoCheckLang = loadInt("SaveCheckLanguage", "1");
    LanguageSetup& language = engine::ServiceSlot<LanguageSetup>::get();
    language.ChooseStartLanguage();
    // The index picks entries from the language lists, so a negative one is replaced by the first
    // language before NoName uses it on the next line.
    if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
    if (Modules::fbName == "Null") Modules::fbName = language.NoName(Modules::indexLanguage);
    Modules::volumeBackground = loadInt("SaveSetVolumeBG", "1");
    Modules::volumeAction = loadInt("SaveSetVolumeAT", "1");
    Modules::reducedEffect = loadInt("SaveReducedEffect", "0");
    Modules::valueSensitivity = loadInt("SaveSensitivity", "60");
    Modules::countryEnemy = loadInt("SaveCountryEnemy", "1");
    Modules::curvedWorld = loadInt("SaveCurvedWorld", "1");
    Modules::clickRate = loadInt("SaveRateGame", "0");
}

// A stored track position of another data version is meaningless for this one.
void applyVersionRule() {
    engine::PreferenceStore& store = SaveLoadData::Store();
    // A store without a version reads as 0 and so counts as another version unless versionCode is
    // 0 itself. With equal versions the saved position stays untouched.
    if (store.getInt("SaveVersionCode", 0) == Modules::versionCode) return;
    store.setInt("SaveVersionCode", Modules::versionCode);
    // Once deleted, these keys make loadTrackPosition fall back to type 0, index 0, point 0 and an
    // empty code list.
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
        SaveLoadData::DeleteVar(key);
    SaveLoadData::Commit();
}

void loadTrackPosition() {
    Modules::indexTypeTerrain = loadInt("SaveIndexTypeTerrain", "0");
    Modules::indexRunTerrain = loadInt("SaveIndexRunTerrain", "0");
    Modules::pointRunTerrain = loadThousandths("SavePointRunTerrain");
    Modules::pointHeroTerrain = loadThousandths("SavePointHeroTerrain");
    // Read without a default, because an empty list is a valid value here.
    Modules::listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);
    // "YES" is the value ResetGame tests for, so a new record starts with the tutorial.
    Modules::gameGuide = loadText("SaveGameGuide", "YES");
}

void applyDailyReset() {
    // With no saved date the default counts as an earlier day, so a first start gets new missions
    // and a new challenge.
    std::vector<int> day = loadNumberList("SaveOldDay", "1;1;2000");
    engine::LocalDateTime today = engine::Device::instance().now();
    // Only equality is tested: a saved 5;3;2024 differs from the 6th, but also from the 4th if the
    // clock is set back. Either way it counts as a new day.
    bool sameDay = day[0] == today.day && day[1] == today.month && day[2] == today.year;
    Modules::newMissions = Modules::newChallenge = !sameDay;
    if (!sameDay)
        SaveLoadData::SaveData("SaveOldDay",
                               std::to_string(today.day) + ";" + std::to_string(today.month) + ";" +
                                   std::to_string(today.year),
                               true);
}

// An accepted goal the game cannot use loads as none, like a value that fails its check.
template <class Read>
std::string loadGoal(const char* key, Read read) {
    std::string text = TrimGoalText(SaveLoadData::LoadData(key, true));
    std::string why;
    // An empty text means that no goal is accepted and returns without a warning. Otherwise the
    // reader decides, and fills in the reason when it refuses.
    if (text.empty() || read(text, why)) return text;
    engine::logWarn("saved value '{}' ('{}') {}; no goal is accepted", key, text.substr(0, 80), why);
    return {};
}

void loadGoalsAndOnline() {
    // The parsed mission is dropped after the test; the record keeps the goal as text.
    Modules::dataMissionsUse = loadGoal("SaveDataMissions", [](const std::string& t, std::string& why) {
        return ReadMission(t, why).has_value();
    });
    Modules::dataChallengeUse = loadGoal("SaveDataChallenge", [](const std::string& t, std::string& why) {
        return ReadChallenge(t, why).has_value();
    });
    Modules::dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
    Modules::dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);
    Modules::namePlayOnline = SaveLoadData::LoadData("NetworkNamePlay", true);
    if (Modules::namePlayOnline.empty()) Modules::namePlayOnline = randomName("Play");
    Modules::nameRoomOnline = SaveLoadData::LoadData("NetworkNameRoom", true);
    if (Modules::nameRoomOnline.empty()) Modules::nameRoomOnline = randomName("Room");
    // The parts are first bonus, win bonus and total wins, in the order SaveBonusWinFirst writes
    // them.
    std::vector<int> bonus = loadNumberList("SaveBonusWinFirst", "0;0;0");
    Modules::bonusFirst = std::max(0, bonus[0]);
    Modules::bonusWin = clampLoaded("bonusWin", bonus[1], Modules::maxBonusWin);
    Modules::totalWin = clampLoaded("totalWin", bonus[2], Modules::maxTotalWin);
}
}  // namespace

void Modules::LoadDataSave() {
    // The key is the first five characters of the device id, or the whole id when it is shorter.
    // It has to be set before loadTotals makes the first guarded read.
    SaveLoadData::SetCheckKey(engine::Device::instance().deviceId().substr(0, kCheckKeyLength));
    loadTotals();
    loadUpgrades();
    loadSettings();
    applyVersionRule();
    loadTrackPosition();
    applyDailyReset();
    loadGoalsAndOnline();
}
