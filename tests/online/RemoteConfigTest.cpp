// The remote settings as the game reads them: every value with its default,
// malformed values refused, the promoted games in order, and the copy kept
// for a start without the server.
#include <gtest/gtest.h>

#include "support/FakeScoreServer.h"
#include "OnlineFixture.h"
#include "online/RemoteConfig.h"
#include "online/RemoteSettings.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"
#include "ui/PageMainGame.h"

using onlinetest::FakeReply;

namespace {
// The text has to be accepted before the component is created, because the tests read its fields
// straight afterwards without running a frame. The settings object is shared, so each test hands
// in its own text first.
RemoteConfig& ReadConfig(engine::World& world, const std::string& json) {
    EXPECT_TRUE(SharedRemoteSettings().Accept(json, "test"));
    return world.createObject("AdsManager").addComponent<RemoteConfig>();
}

// The quotes are escaped because a list item is JSON text stored inside a JSON string: it is
// parsed once with the settings and once more as an item.
std::string item(const char* icon, const char* url) {
    return std::string(R"({\"icon\": \")") + icon + R"(\", \"url\": \")" + url + R"(\"})";
}
}  // namespace

TEST(RemoteConfig, NoSettingsReadAsZeroAndEmpty) {
    engine::World world;
    RemoteConfig& c = ReadConfig(world, "{}");
    EXPECT_EQ(c.mode, 0);
    EXPECT_EQ(c.modeReward, 0);
    EXPECT_EQ(c.adsPattern, "");
    EXPECT_EQ(c.video_reward, "");
    EXPECT_EQ(PageMainGame::moreApps, "");
    EXPECT_TRUE(RemoteConfig::moreAppsIcons.empty());
}

TEST(RemoteConfig, ValuesReachTheirHoldersAndMalformedOnesReadAsDefaults) {
    engine::World world;
    // Of the four items, the second isn't JSON and the third has a javascript address. Two remain,
    // so item 4 is found at index 1.
    RemoteConfig& c = ReadConfig(world, R"({"mode": 2, "modeReward": "1", "adsPattern": "1212", "rewardPattern": "1x",
        "admob_banner": "ca-banner", "admob_interstitial": 7, "video_game_id": "g-1", "moreApps": "https://games.example/",
        "moreAppsListCount": 4,
        "moreAppsListItem1": ")" + item("https://i/1.png", "https://g/1") + R"(",
        "moreAppsListItem2": "not json",
        "moreAppsListItem3": ")" + item("https://i/3.png", "javascript:alert(1)") + R"(",
        "moreAppsListItem4": ")" + item("http://i/4.png", "http://g/4") + R"("})");
    EXPECT_EQ(c.mode, 2);
    EXPECT_EQ(c.modeReward, 0) << "a text is not a number";
    EXPECT_EQ(c.adsPattern, "1212");
    EXPECT_EQ(c.rewardPattern, "1x") << "kept as it came: the ad manager reads a non-digit as 0";
    EXPECT_EQ(c.admob_banner, "ca-banner");
    EXPECT_EQ(c.admob_interstitial, "") << "a number is not a text";
    EXPECT_EQ(c.video_game_id, "g-1");
    EXPECT_EQ(PageMainGame::moreApps, "https://games.example/");
    ASSERT_EQ(RemoteConfig::moreAppsIcons.size(), 2u) << "items that do not read leave no hole";
    EXPECT_EQ(RemoteConfig::moreAppsIcons[0].url, "https://g/1");
    EXPECT_EQ(RemoteConfig::moreAppsIcons[1].icon, "http://i/4.png");
    // A second read in the same world must replace what the first left in the static holders, the
    // games address and two icons. The huge count names no items, so it must end as an empty list.
    ReadConfig(world, R"({"moreApps": "file:///etc/passwd", "moreAppsListCount": 100000000})");
    EXPECT_EQ(PageMainGame::moreApps, "") << "only web addresses are opened";
    EXPECT_TRUE(RemoteConfig::moreAppsIcons.empty());
}

// The folder stands for the saved data of one install: both RemoteSettings objects in the test get
// the same one, and it is all they share.
class RemoteSettingsFetch : public onlinetest::OnlineFixture {
protected:
    onlinetest::FakeScoreServer fake;
    testing_support::TempDir dir;
};

TEST_F(RemoteSettingsFetch, AReplyIsKeptForTheNextStartAndGarbageChangesNothing) {
    RemoteSettings first;
    fake.reply({200, R"({"mode": 1, "adsPattern": "12"})", "application/json"});
    first.Start(http.client(), fake.baseUrl(), dir.path());
    // Waits for the reply to be handled, not just sent, since the kept copy is what the second
    // start depends on.
    ASSERT_TRUE(runUntil([&] { return first.replies() == 1; }));
    EXPECT_EQ(first.GetInt("mode"), 1);
    EXPECT_EQ(fake.requests().at(0).path, "/remote-settings");

    RemoteSettings second;  // the next start, the server answering garbage
    fake.reply({200, "<html>busy</html>", "text/html"});
    second.Start(http.client(), fake.baseUrl(), dir.path());
    // Read before any frame has run since Start, so the value can't come from the network, only
    // from the file the first start left.
    EXPECT_EQ(second.GetString("adsPattern"), "12") << "the kept copy is read at once";
    // The request count shows only that the server was asked. The extra 0.3 seconds let the reply
    // arrive and be handled; without them the next checks would pass before the garbage could do
    // harm.
    runUntil([&] { return fake.requests().size() == 2; });
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(second.GetInt("mode"), 1);
    // The file must still hold the first reply letter for letter, so a reply that doesn't parse
    // must not overwrite it.
    EXPECT_EQ(engine::readWholeFile(dir.path() / RemoteSettings::kCacheFile).value_or(""),
              R"({"mode": 1, "adsPattern": "12"})");
}
