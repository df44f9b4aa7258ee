// The writers of saved values: each formats its field(s) and stores them, guarded,
// under its fixed key at once.
#include <algorithm>
#include <string>

#include "core/LanguageSetup.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SavedText.h"
#include "platform/core/ServiceSlot.h"
#include "platform/storage/PreferenceStore.h"

namespace {
// Turns fields of the record into text and stores them under the keys that the start-up load
// reads, so a key or format changed here must change there too. Most writers go through save,
// which asks for a guarded value; counts are first raised to 0 in the field itself. Only the two
// date methods work on plain numbers in the store, and SaveNewDateTime commits them itself.
void save(const char* key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }

// Counts that cannot be negative are clamped in memory too, so the record and
// the store agree.
void saveCount(const char* key, int& field) {
    // The field is taken by reference: a count of -3 becomes 0 in the record and is stored as 0.
    field = std::max(0, field);
    save(key, SavedText::Count(field));
}

// Keeps the sign, unlike saveCount, for values where a negative number is not ruled out.
void saveInt(const char* key, int value) { save(key, std::to_string(value)); }
}  // namespace

// The score is a float but is read back with loadInt, so its text has to be a whole number.
void Modules::SaveScore() { save("SaveScore", SavedText::Score(totalScore)); }
void Modules::SaveCoin() { saveCount("SaveCoin", totalCoin); }
void Modules::SaveKey() { saveCount("SaveKey", totalKey); }
void Modules::SaveSkis() { saveCount("SaveSkis", totalSkis); }
void Modules::SaveHeadStart() { saveCount("SaveHeadStart", totalHeadStart); }
void Modules::SaveScoreBooster() { saveCount("SaveScoreBooster", totalScoreBooster); }
// Covers keys, skis, head starts and score boosters. Coins are not part of it, so the end of a run
// saves them separately.
void Modules::SaveStockItems() {
    SaveKey();
    SaveSkis();
    SaveHeadStart();
    SaveScoreBooster();
}

void Modules::SaveBodyHero() { save("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { save("SaveSkisHero", codeSkisUse); }
// Levels are only kept from going below 0 here; the upper limit maxLevelItem is applied when they
// are loaded.
void Modules::SaveLevelRocket() { saveCount("SaveLevelRocket", levelUpgradeRocket); }
void Modules::SaveLevelPower() { saveCount("SaveLevelPower", levelUpgradePower); }
void Modules::SaveLevelMagnet() { saveCount("SaveLevelMagnet", levelUpgradeMagnet); }
void Modules::SaveLevelXPoint() { saveCount("SaveLevelXPoint", levelUpgradeXPoint); }
void Modules::SaveLevelCable() { saveCount("SaveLevelCable", levelUpgradeCable); }
void Modules::SaveLevelSkis() { saveCount("SaveLevelSkis", levelUpgradeSkis); }
// The joined text must split again with SavedText::SplitList, which the load uses for both unlock
// lists.
void Modules::SaveListHeroUnlock() { save("SaveHeroUnlock", SavedText::JoinList(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { save("SaveSkisUnlock", SavedText::JoinList(listSkisUnlock)); }
void Modules::SaveCheckLanguage() { saveInt("SaveCheckLanguage", autoCheckLang); }
void Modules::SaveRateGame() { saveInt("SaveRateGame", clickRate); }
void Modules::SaveGameGuide() { save("SaveGameGuide", gameGuide); }
// The goal is stored as it stands. Whether the game can use it is tested on the next load, where
// an unusable text becomes no goal.
void Modules::SaveDataMissions() { save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { save("SaveDataChallengeOld", dataChallengeOld); }
void Modules::SaveIndexTypeTerrain() { saveInt("SaveIndexTypeTerrain", indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { saveInt("SaveIndexRunTerrain", indexRunTerrain); }
// A position of 1.25 is stored as "1250", which loadThousandths divides by 1000 again. Digits
// beyond the third decimal do not survive the round trip.
void Modules::SavePointRunTerrain() { save("SavePointRunTerrain", SavedText::Thousandths(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { save("SavePointHeroTerrain", SavedText::Thousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { save("SaveCodeRunTerrain", listCodeTerrain); }
void Modules::SaveNetworkNamePlay() { save("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { save("NetworkNameRoom", nameRoomOnline); }

void Modules::SaveBonusWinFirst() {
    bonusFirst = std::max(0, bonusFirst);
    bonusWin = std::max(0, bonusWin);
    totalWin = std::max(0, totalWin);
    // Values 1, 2 and 7 give "1;2;7". The load reads the parts by place, so a new one belongs at
    // the end, with a default added there. The caps for wins and win bonus are applied only on
    // load.
    save("SaveBonusWinFirst", std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::SaveSettingValue() {
    // The language is stored as its short code and not as the index, so the service has to
    // translate it. The language check and rating values are not written here but by their own
    // methods.
    save("SaveSetLanguage", engine::ServiceSlot<LanguageSetup>::get().ShortCode(indexLanguage));
    saveInt("SaveSetVolumeBG", volumeBackground);
    saveInt("SaveSetVolumeAT", volumeAction);
    saveInt("SaveReducedEffect", reducedEffect);
    saveInt("SaveSensitivity", valueSensitivity);
    saveInt("SaveCountryEnemy", countryEnemy);
    saveInt("SaveCurvedWorld", curvedWorld);
}

void Modules::SaveNewDateTime(const std::string& firstSave) {
    engine::LocalDateTime now = engine::Device::instance().now();
    engine::PreferenceStore& store = SaveLoadData::Store();
    // The argument is a key prefix: "Gift" gives "GiftYear", "GiftMonth" and so on. Different
    // prefixes keep separate times side by side.
    store.setInt(firstSave + "Year", now.year);
    store.setInt(firstSave + "Month", now.month);
    store.setInt(firstSave + "Day", now.day);
    store.setInt(firstSave + "Hour", now.hour);
    store.setInt(firstSave + "Minute", now.minute);
    store.setInt(firstSave + "Second", now.second);
    // One commit after the sixth number covers the whole date.
    SaveLoadData::Commit();
}

engine::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
    // The current time supplies the default for each part. With nothing saved under the prefix the
    // result is now, so a caller measuring elapsed time gets about zero.
    engine::LocalDateTime now = engine::Device::instance().now();
    const engine::PreferenceStore& store = SaveLoadData::Store();
    // The values fill the struct by position, so their order must follow its members: year, month,
    // day, hour, minute, second.
    return {store.getInt(firstSave + "Year", now.year),     store.getInt(firstSave + "Month", now.month),
            store.getInt(firstSave + "Day", now.day),       store.getInt(firstSave + "Hour", now.hour),
            store.getInt(firstSave + "Minute", now.minute), store.getInt(firstSave + "Second", now.second)};
}
