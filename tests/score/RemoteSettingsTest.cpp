/*
 * Loads the settings file built into the server and several small ones written here, and checks
 * which are accepted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BuiltInFiles.h"
#include "RemoteSettings.h"

using namespace scoreserver;

TEST(RemoteSettings, ShippedFileHasEveryKeyTheGameReads) {
    std::string why;
    // The shipped file goes through the same check as any other text, so a bad edit to it fails
    // here with the reason.
    auto text = loadRemoteSettings(builtInRemoteSettings(), &why);
    ASSERT_TRUE(text) << why;
    auto j = nlohmann::json::parse(*text);
    for (const char* key : {"mode", "modeReward", "adsPattern", "rewardPattern", "admob_banner", "admob_interstitial",
                            "admob_reward", "video_game_id", "video_interstitial", "video_reward", "moreApps",
                            "moreAppsListCount"})
        EXPECT_TRUE(j.contains(key)) << key;
}

TEST(RemoteSettings, PromotedGamesAreChecked) {
    std::string why;
    EXPECT_TRUE(loadRemoteSettings(
        R"({"moreAppsListCount": 1, "moreAppsListItem1": "{\"icon\": \"https://a/i.png\", \"url\": \"https://a/\"}"})",
        &why))
        << why;
    // A promoted game is JSON inside a JSON string, hence the escaped quotes. The refused texts
    // include a count of 2 with only one item, a file: icon, an item number with a leading zero, a
    // mode given as text and an unknown key.
    for (const char* bad : {
             R"({"moreAppsListCount": 2, "moreAppsListItem1": "{\"icon\": \"https://a/i.png\", \"url\": \"https://a/\"}"})",
             R"({"moreAppsListItem1": "{\"icon\": \"file:///etc/passwd\", \"url\": \"https://a/\"}"})",
             R"({"moreAppsListItem1": "not json"})", R"({"moreAppsListItem01": "{}"})", R"({"mode": "1"})",
             R"({"adsPattern": 12})", R"({"moreApps": "javascript:x"})", R"({"somethingElse": 1})", "[1]", "{"})
        EXPECT_FALSE(loadRemoteSettings(bad, &why)) << bad;
}
