/*
 * Checks how addresses and settings text turn into the values the online code uses. The address
 * table drives NormalizeWebBase alone, while the later tests go through LoadOnlineSettings with
 * JSON held in memory, so neither disk nor network is needed. An unusable value is expected to
 * give way to the next source: a bad override leaves the file's address, and a bad address in the
 * file leaves the built-in one.
 */
#include <gtest/gtest.h>

#include "online/OnlineSettings.h"
#include "platform/core/Log.h"

namespace {
struct AddressCase {
    const char* in;
    const char* out;  // nullptr: refused
};
class NormalizeWebBaseTest : public ::testing::TestWithParam<AddressCase> {};
}  // namespace

TEST_P(NormalizeWebBaseTest, AcceptsOnlyHttpOrHttpsBaseAddresses) {
    // A good address that is wrongly refused is compared as "(refused)", so the test fails with a
    // readable message instead of reading an empty result.
    auto got = NormalizeWebBase(GetParam().in);
    if (!GetParam().out)
        EXPECT_FALSE(got) << *got;
    else
        EXPECT_EQ(got.value_or("(refused)"), GetParam().out);
}

// Accepted addresses come back with a lower-case scheme, the host's letters as typed and exactly
// one closing slash. Refused are other schemes, a missing scheme or host, a user and password, a
// query, a space and the empty text.
INSTANTIATE_TEST_SUITE_P(Addresses, NormalizeWebBaseTest, ::testing::Values(
    AddressCase{"http://127.0.0.1:8780", "http://127.0.0.1:8780/"},
    AddressCase{"https://scores.example.org/quindle/", "https://scores.example.org/quindle/"},
    AddressCase{"HTTPS://Scores.example.org", "https://Scores.example.org/"},
    AddressCase{"ftp://scores.example.org/", nullptr}, AddressCase{"file:///etc/", nullptr},
    AddressCase{"scores.example.org", nullptr}, AddressCase{"http://", nullptr}, AddressCase{"http:///x", nullptr},
    AddressCase{"http://user:pw@host/", nullptr}, AddressCase{"http://host/?q=1", nullptr},
    AddressCase{"http://host/a b", nullptr}, AddressCase{"", nullptr}));

TEST(OnlineSettings, FlagWinsOverFileAndBadValuesFallBack) {
    auto file = engine::SettingsFile::fromText(
        R"({"scoreServer": "https://file.example/", "avatarMaxBytes": -5, "httpTimeoutSeconds": 90})", "test");
    OnlineSettings fromFile = LoadOnlineSettings(file);
    EXPECT_EQ(fromFile.scoreServer, "https://file.example/");
    // Compared with a freshly built OnlineSettings, so the test holds whatever the default limit
    // is.
    EXPECT_EQ(fromFile.avatar.maxBytes, OnlineSettings{}.avatar.maxBytes);
    EXPECT_EQ(fromFile.http.totalTimeoutSeconds, 90);
    EXPECT_EQ(LoadOnlineSettings(file, "http://flag.example:9000").scoreServer, "http://flag.example:9000/");
    EXPECT_EQ(LoadOnlineSettings(file, "gopher://x").scoreServer, "https://file.example/");
    auto bad = engine::SettingsFile::fromText(R"({"scoreServer": "javascript:x"})", "test");
    EXPECT_EQ(LoadOnlineSettings(bad).scoreServer, kDefaultScoreServer);
}

TEST(OnlineSettings, ShareHostsAndTheApplicationIdReadOrKeepTheirDefaults) {
    auto file = engine::SettingsFile::fromText(R"({"shareFeedHost": "https://social.example", "shareAppId": "4711abc",
        "promotionServer": "http://promo.example/p/", "shareHomePage": 7})", "test");
    ShareSettings s = LoadOnlineSettings(file).share;
    EXPECT_EQ(s.feedHost, "https://social.example/");
    EXPECT_EQ(s.appId, "4711abc");
    EXPECT_EQ(s.promotionServer, "http://promo.example/p/");
    EXPECT_EQ(s.homePage, ShareSettings{}.homePage) << "not a text";
    // Each text has a single bad entry. The last one has no application id at all, which shows
    // that the empty id expected below is also the default.
    for (const char* bad : {R"({"shareAppId": "1&redirect_uri=x"})", R"({"shareAppId": ""})",
                            R"({"shareFeedHost": "javascript:void"})"}) {
        // A new capture for each case, made before the load, so that a message from an earlier
        // case can't satisfy the log check.
        engine::LogCapture log;
        ShareSettings kept = LoadOnlineSettings(engine::SettingsFile::fromText(bad, "test")).share;
        EXPECT_EQ(kept.appId, "") << bad;
        EXPECT_EQ(kept.feedHost, ShareSettings{}.feedHost) << bad;
        EXPECT_NE(log.text().find("share"), std::string::npos) << bad;
    }
}
