/*
 * Checks how values are saved with a second, encoded copy that must match when they are read back
 * guarded. SaveData writes both entries, LoadData compares them using the check key, and DeleteVar
 * removes them together. The fixture sets that key to the first five characters of its device id,
 * "7f3a9", before each test.
 */
#include <gtest/gtest.h>

#include "ModulesFixture.h"

namespace {
class SaveLoadDataTest : public ModulesFixture {};

// The copy is stored under the same key with "mh" added. A copy that differs and one that is
// absent give the same result, an empty string, while an unguarded read returns the stored text as
// it is.
TEST_F(SaveLoadDataTest, GuardedValueReadsBackOnlyWhileItsCheckCopyMatches) {
    StoreGuarded("SaveCoin", "250");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "250");
    EXPECT_TRUE(store.has("SaveCoinmh"));

    store.setString("SaveCoin", "99999");  // edited without a matching copy
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "99999");

    StoreGuarded("SaveCoin", "250");
    store.remove("SaveCoinmh");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

TEST_F(SaveLoadDataTest, ValueOutsideTheAlphabetIsWrittenButReadsAsAbsent) {
    StoreGuarded("NetworkNamePlay", "Big_Player 7");
    EXPECT_EQ(Stored("NetworkNamePlay"), "Big_Player 7");
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "");
    StoreGuarded("NetworkNamePlay", "Zed.-,/;09");
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "Zed.-,/;09");
}

TEST_F(SaveLoadDataTest, AnotherDeviceKeyInvalidatesEveryValue) {
    StoreGuarded("SaveKey", "12");
    // The stored entries stay as they were; changing the key alone makes the comparison fail.
    SaveLoadData::SetCheckKey("zzzzz");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
}

// Every save ever written depends on the alphabet order and the key stream:
// this pins both, so a change to either fails here first.
TEST_F(SaveLoadDataTest, CheckCopyIsStable) {
    // The copy is as long as the text: three characters for "250", seven for "001;003".
    EXPECT_EQ(SaveLoadData::EncodeCheck("250", "7f3a9"), "4uy");
    EXPECT_EQ(SaveLoadData::EncodeCheck("001;003", "7f3a9"), "Ce5pxC/");
    EXPECT_EQ(SaveLoadData::DecodeCheck("4uy", "7f3a9"), "250");
}

// The key is applied along the text and repeats when it is shorter, so the cases vary the two
// lengths against each other.
struct KeyCase {
    const char* key;
    const char* text;
};
class CheckCopyRoundTrip : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CheckCopyRoundTrip, DecodesToTheText) {
    auto [key, text] = GetParam();
    EXPECT_EQ(SaveLoadData::DecodeCheck(SaveLoadData::EncodeCheck(text, key), key), text);
}
INSTANTIATE_TEST_SUITE_P(KeyLengths, CheckCopyRoundTrip,
                         ::testing::Values(KeyCase{"7f3a9", "1"},               // key longer than the text
                                           KeyCase{"7f3a9", "12345"},           // same length
                                           KeyCase{"7f3a9", "1;2;3;4;5;6;7;8"},  // key repeated
                                           KeyCase{"a_b c", "abcdef"},          // key characters outside the alphabet
                                           KeyCase{"", "abc"}));                // no key

TEST_F(SaveLoadDataTest, DeleteVarRemovesBothEntriesAndIgnoresAbsentOnes) {
    StoreGuarded("SaveScore", "500");
    SaveLoadData::DeleteVar("SaveScore");
    EXPECT_FALSE(store.has("SaveScore"));
    EXPECT_FALSE(store.has("SaveScoremh"));
    SaveLoadData::DeleteVar("NeverWritten");
}
}  // namespace
