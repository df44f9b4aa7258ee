/*
 * Checks which language the game starts in, given the device language, a stored country code and
 * the flag that says whether to look at the device at all. The Launch tests take the whole path: a
 * device override, the flag read from a preference store, then the installed LanguageSetup, whose
 * result lands in Modules::indexLanguage. The last two tests call ChooseStartLanguage directly
 * with values of their own, so neither store nor device takes part.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "lang/AllLanguages.h"
#include "platform/core/ServiceSlot.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/LanguageStartup.h"

namespace {
// Loaded once on first use and shared after that, since reading the tables from disk for each case
// would be wasteful.
const AllLanguages& Shipped() {
    static const AllLanguages languages = AllLanguages::Load(QUINDLE_SOURCE_DIR "/content/lang", 300);
    return languages;
}

// A fresh saved game on a device with the given language, started the way
// the saved-data load does it.
class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoadData::UseStore(&store);
        InstallLanguageTables();
    }
    // Undoes the process-wide settings. The store is a member of the fixture, so SaveLoadData must
    // let go of it before it is destroyed.
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        engine::ServiceSlot<LanguageSetup>::install(nullptr);
        engine::Device::instance().setLanguageOverride("");
        Modules::indexLanguage = 0;
    }
    // Plays one launch and returns the language index. The store is kept between calls, so a
    // second call acts as a restart of the same game, while resetting the index makes sure that
    // only saved data carries over. A flag that was never saved counts as 1, meaning the device is
    // still checked.
    int Start(const char* deviceLanguage) {
        engine::Device::instance().setLanguageOverride(deviceLanguage);
        Modules::indexLanguage = 0;
        std::string check = SaveLoadData::LoadData("SaveCheckLanguage", true);
        Modules::autoCheckLang = check.empty() ? 1 : Modules::IntParseFast(check);
        engine::ServiceSlot<LanguageSetup>::get().ChooseStartLanguage();
        return Modules::indexLanguage;
    }
    std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    engine::PreferenceStore store;
};

struct FirstStart {
    const char* device;
    int index;
    const char* checkAfter;   // "" : not written
    const char* storedAfter;  // "" : not written
};
class FirstStartTest : public Launch, public ::testing::WithParamInterface<FirstStart> {};
}  // namespace

// A key that was never written reads back as an empty string, which is why the empty expectations
// stand for "not written".
TEST_P(FirstStartTest, AdoptsTheDeviceLanguageOnlyWhenTheGameHasIt) {
    const FirstStart& c = GetParam();
    EXPECT_EQ(Start(c.device), c.index);
    EXPECT_EQ(Saved("SaveCheckLanguage"), c.checkAfter);
    EXPECT_EQ(Saved("SaveSetLanguage"), c.storedAfter);
}
// What is stored is a country code and not the language code: "ar" gives SA and "ja" gives JP.
// English saves nothing, just like a language the game lacks, so the check stays on for the next
// launch.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest, ::testing::Values(
    FirstStart{"en", 0, "", ""}, FirstStart{"ru", 1, "0", "RU"}, FirstStart{"fr", 2, "0", "FR"},
    FirstStart{"de", 3, "0", "DE"}, FirstStart{"es", 4, "0", "ES"}, FirstStart{"pt", 5, "0", "PT"},
    FirstStart{"ar", 6, "0", "SA"}, FirstStart{"ja", 7, "0", "JP"}, FirstStart{"ko", 8, "0", "KR"},
    FirstStart{"zh", 9, "0", "CN"}, FirstStart{"vi", 10, "0", "VN"}, FirstStart{"it", 0, "", ""},
    FirstStart{"xx-garbage", 0, "", ""}));

// Adopting Russian saves flag 0 and "RU", so the German device is ignored on the second launch.
// After the store is cleared, English writes no flag and French can still be adopted.
TEST_F(Launch, AdoptedDeviceLanguageSticksAndOthersKeepChecking) {
    EXPECT_EQ(Start("ru"), 1);
    EXPECT_EQ(Start("de"), 1) << "later device changes no longer switch the game";
    store.clear();
    EXPECT_EQ(Start("en"), 0);
    EXPECT_EQ(Start("fr"), 2) << "still checking: the French device is adopted";
    EXPECT_EQ(Saved("SaveCheckLanguage"), "0");
}

// The English device is not adopted, so the stored code decides: "JP" gives 7. An index outside
// the tables, such as -1, falls back to the code "EN".
TEST_F(Launch, StoredChoiceAndTheLanguageHelpers) {
    SaveLoadData::SaveData("SaveSetLanguage", "JP", true);
    EXPECT_EQ(Start("en"), 7);
    SaveLoadData::SaveData("SaveSetLanguage", "IT", true);
    EXPECT_EQ(Start("en"), 0) << "a stored code the game does not have gives English";
    LanguageSetup& setup = engine::ServiceSlot<LanguageSetup>::get();
    EXPECT_EQ(setup.ShortCode(6), "SA");
    EXPECT_EQ(setup.ShortCode(-1), "EN");
    EXPECT_EQ(setup.NoName(1), "Без имени");
}

TEST(LanguageStartup, StoredChoiceAppliesWhileTheDeviceLanguageIsNotOffered) {
    struct Case { int check; const char* country; const char* stored; int start; int expected; };
    // In the second case an unknown stored code replaces start index 4 with 0. The third and last
    // cases have a Russian device, yet the stored code wins, because the flag is 0 or 7 and not 1.
    for (Case c : {Case{1, "US", "FR", 0, 2}, Case{1, "US", "IT", 4, 0}, Case{0, "RU", "DE", 0, 3},
                   Case{1, "Null", "VN", 0, 10}, Case{1, "US", "", 0, 0}, Case{7, "RU", "JP", 0, 7}}) {
        LanguageChoice choice = ChooseStartLanguage(Shipped(), c.check, c.country, c.stored, c.start);
        EXPECT_EQ(choice.indexLanguage, c.expected) << c.country << " " << c.stored;
        EXPECT_FALSE(choice.adoptedDevice);
        EXPECT_EQ(choice.autoCheckLang, c.check);
    }
}

// With empty tables nothing can be matched, so only the starting index matters: 5 is kept, while
// -3 and 99 fall back to 0.
TEST(LanguageStartup, LanguagesNotOfferedAreRefusedAndTheIndexStaysValid) {
    AllLanguages none;  // nothing offered
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", 5).indexLanguage, 5) << "keeps its value";
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", -3).indexLanguage, 0) << "negative becomes 0";
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", 99).indexLanguage, 0) << "past the tables becomes 0";
    EXPECT_FALSE(ChooseStartLanguage(none, 1, "RU", "RU", 0).adoptedDevice);
}
