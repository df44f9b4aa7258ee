/*
 * Parses small JSON texts and compares the result with a default-constructed RoomServerSettings.
 * One test shows that given values are taken while an unnamed one keeps its default; the
 * parameterised one shows that unusable input still yields settings, with the defaults in place.
 */
#include <gtest/gtest.h>

#include "RoomServerSettings.h"

using rooms::parseRoomServerSettings;
using rooms::RoomServerSettings;

TEST(RoomServerSettings, ReadsWhatIsGivenAndKeepsDefaultsForTheRest) {
    RoomServerSettings s = parseRoomServerSettings(
        R"({"maxRooms": 10, "peerTimeoutMs": 3000, "allowedTemplates": ["A", "B"], "applicationIds": ["quindle"]})", "t");
    EXPECT_EQ(s.maxRooms, 10u);
    EXPECT_EQ(s.peerTimeoutMs, 3000u);
    EXPECT_EQ(s.allowedTemplates, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(s.applicationIds, std::vector<std::string>{"quindle"});
    EXPECT_EQ(s.maxPeers, RoomServerSettings{}.maxPeers);
}

struct BadSetting {
    const char* json;
};
class RoomServerSettingsFallsBack : public ::testing::TestWithParam<BadSetting> {};

// A case spoils one setting at most, yet five are compared, so a bad value must not disturb its
// neighbours either.
TEST_P(RoomServerSettingsFallsBack, ToTheDefault) {
    RoomServerSettings s = parseRoomServerSettings(GetParam().json, "t");
    RoomServerSettings d;
    EXPECT_EQ(s.maxPeers, d.maxPeers);
    EXPECT_EQ(s.maxMessageBytes, d.maxMessageBytes);
    EXPECT_EQ(s.maxPlayersPerRoom, d.maxPlayersPerRoom);
    EXPECT_EQ(s.peerTimeoutMs, d.peerTimeoutMs);
    EXPECT_EQ(s.allowedTemplates, d.allowedTemplates);
}

// A list with one bad entry is rejected whole: ["ok", ""] gives the default list, not just "ok".
// In the raw string, \n reaches the parser as a JSON escape and becomes a real line break inside
// the name.
INSTANTIATE_TEST_SUITE_P(
    Garbage, RoomServerSettingsFallsBack,
    ::testing::Values(BadSetting{"not json"}, BadSetting{"[1, 2]"}, BadSetting{R"({"maxPeers": 5000})"},
                      BadSetting{R"({"maxPeers": -1})"}, BadSetting{R"({"maxPeers": "many"})"},
                      BadSetting{R"({"maxMessageBytes": 12})"}, BadSetting{R"({"maxPlayersPerRoom": 1})"},
                      BadSetting{R"({"peerTimeoutMs": 1.5})"}, BadSetting{R"({"allowedTemplates": "PreSyncServer"})"},
                      BadSetting{R"({"allowedTemplates": ["ok", ""]})"},
                      BadSetting{R"({"allowedTemplates": ["line\nbreak"]})"}));
