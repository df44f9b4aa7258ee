/*
 * Checks how JSON text becomes room server settings: usable values are taken over, absent or
 * unusable ones give way to the defaults, and a queue cap that is too small for the message size
 * is raised. Expected defaults come from a default-constructed RoomServerSettings, so changing one
 * needs no edit to the parsing tests. The shipped settings file is compared with the same
 * defaults, so file and defaults have to change together.
 */
#include <gtest/gtest.h>

#include "RoomServerSettings.h"

using rooms::parseRoomServerSettings;
using rooms::RoomServerSettings;

TEST(RoomServerSettings, ReadsWhatIsGivenAndKeepsDefaultsForTheRest) {
    RoomServerSettings s = parseRoomServerSettings(
        R"({"maxRooms": 10, "peerTimeoutMs": 3000, "allowedTemplates": ["A", "B"], "applicationIds": ["quindle"],
            "maxQueuedBytesPerPeer": 200000, "slowPeerGraceMs": 500, "maxPeersPerAddress": 4, "maxRoomsPerAddress": 2,
            "activeMasterMs": 3000, "idleWaitingRoomMs": 60000})",
        "t");
    EXPECT_EQ(s.maxRooms, 10u);
    EXPECT_EQ(s.peerTimeoutMs, 3000u);
    EXPECT_EQ(s.maxQueuedBytesPerPeer, 200000u);
    EXPECT_EQ(s.slowPeerGraceMs, 500u);
    EXPECT_EQ(s.maxPeersPerAddress, 4u);
    EXPECT_EQ(s.maxRoomsPerAddress, 2u);
    EXPECT_EQ(s.activeMasterMs, 3000u);
    EXPECT_EQ(s.idleWaitingRoomMs, 60000u);
    EXPECT_EQ(s.allowedTemplates, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(s.applicationIds, std::vector<std::string>{"quindle"});
    // Not named in the text above, so it stands for the settings that are left out.
    EXPECT_EQ(s.maxPeers, RoomServerSettings{}.maxPeers);
}

struct BadSetting {
    const char* json;
};
class RoomServerSettingsFallsBack : public ::testing::TestWithParam<BadSetting> {};

// Each bad input runs through the whole list, so one bad value must not disturb its neighbours
// either. The list covers every setting the inputs name; an input for another setting needs its
// field added here, or its case would pass without checking it.
TEST_P(RoomServerSettingsFallsBack, ToTheDefault) {
    RoomServerSettings s = parseRoomServerSettings(GetParam().json, "t");
    RoomServerSettings d;
    EXPECT_EQ(s.maxPeers, d.maxPeers);
    EXPECT_EQ(s.maxMessageBytes, d.maxMessageBytes);
    EXPECT_EQ(s.maxPlayersPerRoom, d.maxPlayersPerRoom);
    EXPECT_EQ(s.peerTimeoutMs, d.peerTimeoutMs);
    EXPECT_EQ(s.allowedTemplates, d.allowedTemplates);
    EXPECT_EQ(s.maxQueuedBytesPerPeer, d.maxQueuedBytesPerPeer);
    EXPECT_EQ(s.maxPeersPerAddress, d.maxPeersPerAddress);
    EXPECT_EQ(s.activeMasterMs, d.activeMasterMs);
}

TEST(RoomServerSettings, AQueueCapThatCannotHoldTwoMessagesIsRaised) {
    RoomServerSettings s = parseRoomServerSettings(R"({"maxMessageBytes": 65536, "maxQueuedBytesPerPeer": 65536})", "t");
    // Both values are usable alone, but together they break the rule that the cap holds two
    // messages of the largest size, so 65536 becomes 131072.
    EXPECT_EQ(s.maxQueuedBytesPerPeer, 2u * 65536);
}

// The inputs are text that is not JSON, JSON that is not an object, numbers out of range such as
// 70000 and -1, wrong types such as "many" and 1.5, and unusable lists. One bad entry discards its
// whole list, so "ok" is not kept either. In the raw string \n reaches the parser as a JSON
// escape, giving a name with a real line break in it.
INSTANTIATE_TEST_SUITE_P(
    Garbage, RoomServerSettingsFallsBack,
    ::testing::Values(BadSetting{"not json"}, BadSetting{"[1, 2]"}, BadSetting{R"({"maxPeers": 70000})"},
                      BadSetting{R"({"maxPeers": -1})"}, BadSetting{R"({"maxPeers": "many"})"},
                      BadSetting{R"({"maxMessageBytes": 12})"}, BadSetting{R"({"maxPlayersPerRoom": 1})"},
                      BadSetting{R"({"peerTimeoutMs": 1.5})"}, BadSetting{R"({"allowedTemplates": "PreSyncServer"})"},
                      BadSetting{R"({"allowedTemplates": ["ok", ""]})"},
                      BadSetting{R"({"allowedTemplates": ["line\nbreak"]})"},
                      BadSetting{R"({"maxQueuedBytesPerPeer": 100})"}, BadSetting{R"({"maxPeersPerAddress": 0})"},
                      BadSetting{R"({"activeMasterMs": 500})"}));

TEST(RoomServerSettings, TheShippedFileListsTheDefaults) {
    // The path starts from the source directory given by the build, so the test does not depend on
    // where it is run.
    RoomServerSettings s = rooms::loadRoomServerSettings(std::string(QUINDLE_SOURCE_DIR) + "/server/rooms/quindle-rooms.json");
    RoomServerSettings d;
    d.applicationIds = {"quindle"};  // the one setting shipped narrower than its default
    // Gathers the settings in a tuple so that one comparison covers them. A new setting must be
    // added here, or a difference in it goes unnoticed.
    auto fields = [](const RoomServerSettings& x) {
        return std::tuple(x.maxPeers, x.maxRooms, x.maxPlayersPerRoom, x.maxMessageBytes, x.messagesPerSecond,
                          x.messageBurst, x.peerTimeoutMs, x.helloTimeoutMs, x.maxObjectsPerPlayer,
                          x.statsIntervalSeconds, x.maxQueuedBytesPerPeer, x.slowPeerGraceMs, x.maxPeersPerAddress,
                          x.maxRoomsPerAddress, x.activeMasterMs, x.idleWaitingRoomMs, x.allowedTemplates,
                          x.applicationIds);
    };
    EXPECT_EQ(fields(s), fields(d));
}
