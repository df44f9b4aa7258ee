#include <gtest/gtest.h>

#include "platform/storage/PreferenceStore.h"
#include "ui/AllLanguages.h"
#include "ui/LanguageStartup.h"

namespace {
const AllLanguages& Shipped() {
    static const AllLanguages languages = AllLanguages::Load(QUINDLE_SOURCE_DIR "/content/lang", 300);
    return languages;
}

struct FirstStart {
    const char* device;
    int index;
    int checkAfter;
    const char* storedAfter;  // nullptr: nothing written
};
class FirstStartTest : public ::testing::TestWithParam<FirstStart> {};
}  // namespace

TEST_P(FirstStartTest, AdoptsTheDeviceLanguageOnlyWhenTheGameHasIt) {
    engine::PreferenceStore store;
    const FirstStart& c = GetParam();
    EXPECT_EQ(StartLanguage(store, Shipped(), c.device, 0), c.index);
    EXPECT_EQ(store.getInt(kKeyCheckLanguage, 1), c.checkAfter);
    if (c.storedAfter)
        EXPECT_EQ(store.getString(kKeySetLanguage), c.storedAfter);
    else
        EXPECT_FALSE(store.has(kKeySetLanguage));
}
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest, ::testing::Values(
    FirstStart{"en", 0, 1, nullptr}, FirstStart{"ru", 1, 0, "RU"}, FirstStart{"fr", 2, 0, "FR"},
    FirstStart{"de", 3, 0, "DE"}, FirstStart{"es", 4, 0, "ES"}, FirstStart{"pt", 5, 0, "PT"},
    FirstStart{"ar", 6, 0, "SA"}, FirstStart{"ja", 7, 0, "JP"}, FirstStart{"ko", 8, 0, "KR"},
    FirstStart{"zh", 9, 0, "CN"}, FirstStart{"vi", 10, 0, "VN"}, FirstStart{"it", 0, 1, nullptr},
    FirstStart{"", 0, 1, nullptr}, FirstStart{"xx-garbage", 0, 1, nullptr}));

TEST(LanguageStartup, AdoptedDeviceLanguageSticksAndOthersKeepChecking) {
    engine::PreferenceStore store;
    EXPECT_EQ(StartLanguage(store, Shipped(), "ru", 0), 1);
    EXPECT_EQ(StartLanguage(store, Shipped(), "de", 0), 1) << "later device changes no longer switch the game";

    engine::PreferenceStore english;
    EXPECT_EQ(StartLanguage(english, Shipped(), "en", 0), 0);
    EXPECT_EQ(StartLanguage(english, Shipped(), "fr", 0), 2) << "still checking: the French device is adopted";
    EXPECT_EQ(english.getInt(kKeyCheckLanguage), 0);
}

TEST(LanguageStartup, StoredChoiceAppliesWhileTheDeviceLanguageIsNotOffered) {
    struct Case { int check; const char* country; const char* stored; int start; int expected; };
    for (Case c : {Case{1, "US", "FR", 0, 2}, Case{1, "US", "IT", 4, 0}, Case{0, "RU", "DE", 0, 3},
                   Case{1, "Null", "VN", 0, 10}, Case{1, "US", "", 0, 0}, Case{7, "RU", "JP", 0, 7}}) {
        LanguageChoice choice = ChooseStartLanguage(Shipped(), c.check, c.country, c.stored, c.start);
        EXPECT_EQ(choice.indexLanguage, c.expected) << c.country << " " << c.stored;
        EXPECT_FALSE(choice.adoptedDevice);
        EXPECT_EQ(choice.autoCheckLang, c.check);
    }
}

TEST(LanguageStartup, LanguagesNotOfferedAreRefusedAndTheIndexStaysValid) {
    AllLanguages none;  // nothing offered
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", 5).indexLanguage, 5) << "keeps its value";
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", -3).indexLanguage, 0) << "negative becomes 0";
    EXPECT_EQ(ChooseStartLanguage(none, 1, "RU", "RU", 99).indexLanguage, 0) << "past the tables becomes 0";
    EXPECT_FALSE(ChooseStartLanguage(none, 1, "RU", "RU", 0).adoptedDevice);
}
