/*
 * Checks how the shared record is saved and loaded again: first-launch defaults, damaged or
 * out-of-range values, the version rule, the daily reset and the text forms of numbers. Most tests
 * put texts into the fixture's store, call LoadDataSave and then read the static fields. Guarded
 * values have a second entry under the key with "mh" added, so a test that wants a valid entry
 * writes it through StoreGuarded, and one that wants damage changes a single entry of the pair.
 */
#include <gtest/gtest.h>

#include "ModulesFixture.h"
#include "support/TempDir.h"

namespace {
class LoadDataSaveTest : public ModulesFixture {};

TEST_F(LoadDataSaveTest, EmptyStoreLoadsTheFirstLaunchDefaults) {
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::levelUpgradeMagnet + Modules::levelUpgradeSkis + Modules::levelUpgradeCable, 0);
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::reducedEffect, 0);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    // The rest of the name is random, so only the prefix and the length can be checked: at most 7
    // characters leaves up to three after "Play".
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
    EXPECT_LE(Modules::namePlayOnline.size(), 7u);
    EXPECT_EQ(store.getInt("SaveVersionCode"), 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "5;3;2024");
    EXPECT_FALSE(store.has("NetworkNamePlay"));  // the random names are not saved
}

TEST_F(LoadDataSaveTest, SavedValuesComeBackThroughAFileStore) {
    // Declared ahead of both stores, so the directory outlives them.
    testing_support::TempDir dir;
    {
        // The inner scope ends this store before the file is opened again, so the values read
        // later come from the disk and not from this object.
        engine::PreferenceStore file(dir / "prefs.json");
        SaveLoadData::UseStore(&file);
        Modules::totalCoin = 250;
        Modules::SaveCoin();
        Modules::listHeroUnlock = {"001", "003"};
        Modules::SaveListHeroUnlock();
        Modules::pointHeroTerrain = -1.5f;
        Modules::SavePointHeroTerrain();
        EXPECT_EQ(file.getString("SaveHeroUnlock"), "001;003");
        // Positions are stored as whole thousandths: -1.5 becomes -1500 and is divided by 1000 on
        // loading.
        EXPECT_EQ(file.getString("SavePointHeroTerrain"), "-1500");
    }
    // Wipes the record between saving and loading; without this the old values would still be in
    // the static fields and the checks would pass even if nothing was read.
    ModulesFields().loadAll(StartValues());
    engine::PreferenceStore reopened(dir / "prefs.json");
    SaveLoadData::UseStore(&reopened);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 250);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -1.5f);
}

// Each entry is damaged in a different way, and the undamaged values differ from the defaults (9
// against 5 skis, 7 against 3 head starts), so a value that slipped through would show.
TEST_F(LoadDataSaveTest, DamagedValuesFallBackToTheirDefaults) {
    StoreGuarded("SaveSkis", "9");
    // Only the value is replaced and its check copy still belongs to 9, so the pair no longer
    // matches and the load gives 5, neither 99 nor 9.
    store.setString("SaveSkis", "99");            // edited
    StoreGuarded("SaveHeadStart", "7");
    store.remove("SaveHeadStartmh");              // check copy lost
    store.setString("SaveKey", "");               // half written
    store.setInt("SaveCoin", 5);                  // wrong kind of entry
    // This entry passes its guard; the space alone makes the name unusable, and a new random one
    // takes its place.
    StoreGuarded("NetworkNamePlay", "my name");  // typed with a space
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
}

TEST_F(LoadDataSaveTest, CountersNeverGoNegative) {
    // Saving corrects the field in memory as well as the stored text, so the running game and the
    // file agree on 0.
    Modules::totalKey = -3;
    Modules::SaveKey();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Stored("SaveKey"), "0");
    StoreGuarded("SaveCoin", "-5");  // parses to a negative number
    // A level that is too high is brought down to the maximum and not back to 0, so the player
    // keeps the upgrades.
    StoreGuarded("SaveLevelMagnet", "40");
    // The three parts are judged one by one: the -2 becomes 0 while the 3 beside it is kept.
    StoreGuarded("SaveBonusWinFirst", "1;-2;3");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::levelUpgradeMagnet, Modules::maxLevelItem);
    EXPECT_EQ(Modules::bonusWin, 0);
    EXPECT_EQ(Modules::totalWin, 3);
}

// A save edited to 250 wins would count on past the cap; one with 9 milestones paid would owe nothing ever.
TEST_F(LoadDataSaveTest, WinCountersAreClampedToTheLadder) {
    // The parts are the welcome bonus, the milestones paid and the wins, in that order; the last
    // two are clamped and the valid 1 stays.
    StoreGuarded("SaveBonusWinFirst", "1;9;250");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::bonusWin, Modules::maxBonusWin);
    EXPECT_EQ(Modules::totalWin, Modules::maxTotalWin);
    EXPECT_EQ(Modules::bonusFirst, 1);
}

// Numbers beyond 32 bits used to wrap: 2^32 + 1 coins read as 1, a year 2^32 + 2024 as 2024.
TEST_F(LoadDataSaveTest, NumbersOutOfRangeTakeTheirDefaults) {
    StoreGuarded("SaveCoin", "4294967297");
    StoreGuarded("SaveSensitivity", "99999999999");
    // In thousandths this would be -4294967297, still outside 32 bits, so the height falls back to
    // 0.
    StoreGuarded("SavePointHeroTerrain", "-4294967297000");
    // Only the first part is out of range, so the 2 after it must survive.
    StoreGuarded("SaveBonusWinFirst", "4294967297;2;3");
    StoreGuarded("SaveOldDay", "5;3;4294969320");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);
    EXPECT_EQ(Modules::bonusFirst, 0) << "the welcome bonus was never given";
    EXPECT_EQ(Modules::bonusWin, 2);
    EXPECT_TRUE(Modules::newMissions) << "the stored year is not this year";
}

// A stored version of 1 is older than the current 2, so the saved track position is dropped: type,
// index, point and codes. The hero's height is under a similar key but has to stay, which a
// clean-up by key pattern could easily break.
TEST_F(LoadDataSaveTest, VersionRuleClearsTheOldTrackPositionButKeepsTheHeroHeight) {
    store.setInt("SaveVersionCode", 1);
    StoreGuarded("SaveIndexTypeTerrain", "2");
    StoreGuarded("SaveIndexRunTerrain", "7");
    StoreGuarded("SavePointRunTerrain", "3500");
    StoreGuarded("SaveCodeRunTerrain", "A1;B2");
    StoreGuarded("SavePointHeroTerrain", "-1500");
    Modules::LoadDataSave();
    EXPECT_EQ(store.getInt("SaveVersionCode"), 2);
    EXPECT_FALSE(store.has("SaveIndexRunTerrain"));
    // The check copy has to go along with its value.
    EXPECT_FALSE(store.has("SaveCodeRunTerrainmh"));
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -1.5f);
}

// The counterpart of the version rule: with version 2 already stored nothing is cleared, and 3500
// thousandths load as 3.5.
TEST_F(LoadDataSaveTest, SameVersionKeepsTheTrackPosition) {
    store.setInt("SaveVersionCode", 2);
    StoreGuarded("SaveIndexRunTerrain", "7");
    StoreGuarded("SavePointRunTerrain", "3500");
    StoreGuarded("SaveCodeRunTerrain", "A1;B2");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 7);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 3.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "A1;B2");
}

TEST_F(LoadDataSaveTest, DailyResetHappensOncePerCalendarDay) {
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    // The flags describe the latest load, so a second load on the same day turns them off again.
    Modules::LoadDataSave();  // later the same day
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    // Only about thirteen and a half hours after the first load, so the reset must compare
    // calendar dates and not wait for 24 hours to pass.
    SetToday({2024, 3, 6, 0, 0, 1});  // just after midnight
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "6;3;2024");
    // The stored date is 6;3;2024, so only the year differs; comparing day and month alone would
    // miss the new day.
    SetToday({2025, 3, 6, 9, 0, 0});  // same day and month a year later
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newChallenge);
}

struct ShortTextCase {
    const char* key;
    const char* text;
};
class ShortSavedLists : public ModulesFixture, public ::testing::WithParamInterface<ShortTextCase> {};

// Texts with missing parts take the default of each missing part instead of failing.
TEST_P(ShortSavedLists, MissingPartsTakeTheirDefaults) {
    StoreGuarded(GetParam().key, GetParam().text);
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);  // day 5, month 3 of year 2000 is not today
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "5;3;2024");
}
// "5;3" matches the fixture's day and month, so the year decides: if a missing year were taken
// from the clock, the text would read as today and the reset would be skipped.
INSTANTIATE_TEST_SUITE_P(OldDay, ShortSavedLists,
                         ::testing::Values(ShortTextCase{"SaveOldDay", "5;3"}, ShortTextCase{"SaveOldDay", "5"},
                                           ShortTextCase{"SaveOldDay", ";;"}));

TEST_F(LoadDataSaveTest, ShortBonusTextKeepsWhatItHas) {
    StoreGuarded("SaveBonusWinFirst", "1");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 0);
    EXPECT_EQ(Modules::totalWin, 0);
    // Saving writes all three parts, so a short text is complete again after the next save.
    Modules::bonusWin = 4;
    Modules::SaveBonusWinFirst();
    EXPECT_EQ(Stored("SaveBonusWinFirst"), "1;4;0");
}

TEST_F(LoadDataSaveTest, NumbersAreStoredInTheirTextForms) {
    // Rounding halves upwards would give 1235 here.
    Modules::totalScore = 1234.5f;  // halves go to the even neighbour
    Modules::SaveScore();
    EXPECT_EQ(Stored("SaveScore"), "1234");
    // This is 2^24 + 1, the first whole number a float cannot hold, so it is stored as 16777216.
    Modules::totalCoin = 16777217;  // counts pass through single precision
    Modules::SaveCoin();
    EXPECT_EQ(Stored("SaveCoin"), "16777216");
    // 2.0004 times 1000 is 2000.4, and the fraction of a thousandth is lost.
    Modules::pointRunTerrain = 2.0004f;
    Modules::SavePointRunTerrain();
    EXPECT_EQ(Stored("SavePointRunTerrain"), "2000");
    Modules::SaveSettingValue();
    EXPECT_EQ(Stored("SaveSetLanguage"), "EN");
    EXPECT_EQ(Stored("SaveSensitivity"), "60");
}

TEST_F(LoadDataSaveTest, DateStampsReadBackAndUnstampedPrefixesReadAsNow) {
    Modules::SaveNewDateTime("GetSkis");
    EXPECT_EQ(store.getInt("GetSkisMinute"), 30);
    SetToday({2024, 3, 7, 8, 0, 0});
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), (engine::LocalDateTime{2024, 3, 5, 10, 30, 0}));
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), (engine::LocalDateTime{2024, 3, 7, 8, 0, 0}));
    // Each part falls back separately: with the hour gone it reads as the current 8 and not the
    // stamped 10.
    store.remove("GetSkisHour");
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis").hour, 8);
}
}  // namespace
