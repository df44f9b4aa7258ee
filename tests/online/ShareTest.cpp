// Sharing the game: the post's texts from the best score, the feed-dialog
// address with every value percent-encoded, and the promised character
// unlocked once, only when the browser took the address.
#include <gtest/gtest.h>

#include <limits>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SocialShare.h"
#include "online/FeedShare.h"
#include "online/ShareTexts.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "lang/AllLanguages.h"

namespace {
// The query of an address, each value decoded.
std::vector<std::pair<std::string, std::string>> Query(const std::string& address) {
    // Turns %26 into & by reading two hex digits and skipping them. A + stays a +, so an address
    // that wrote spaces that way would not match the original text. Non-hex digits after a % make
    // std::stoi throw, which fails the test.
    auto decode = [](std::string_view v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i] == '%' && i + 2 < v.size()) {
                out += static_cast<char>(std::stoi(std::string(v.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += v[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> out;
    // Without a question mark, find gives npos and adding 1 wraps to 0, so the whole address is
    // then read as a query.
    std::string_view q = std::string_view(address).substr(address.find('?') + 1);
    while (!q.empty()) {
        std::string_view part = q.substr(0, q.find('&'));
        size_t eq = part.find('=');
        // Splits at the first = only, so a later raw = stays in the value. A part with no = at all
        // yields its whole text as both key and value, by the same wrap to 0.
        out.push_back({std::string(part.substr(0, eq)), decode(part.substr(eq + 1))});
        // The last part has no & behind it, so its size plus 1 would reach past the end, which
        // remove_prefix does not allow. The minimum caps it and leaves q empty, which ends the
        // loop.
        q.remove_prefix(std::min(q.size(), part.size() + 1));
    }
    return out;
}
}  // namespace

TEST(ShareTexts, TheBestScoreGoesIntoTheNameAndTheDescription) {
    const ShareTexts t = ComposeShareTexts(AllLanguages::Instance(), 0, 1234);
    EXPECT_EQ(t.name, "I scored 1234 points, in Quindle - Multiplayer Runner, what about you?");
    EXPECT_EQ(t.caption, "Plovermint");
    EXPECT_EQ(t.description, "Quindle - Multiplayer Runner is a fun, addicting, endless running game.. " + t.name);
    // Whole scores show no decimal point and large ones no exponent, while 12.5 keeps its
    // fraction. Negative and not-a-number scores both show as 0.
    for (auto [score, shown] : {std::pair{1234.0f, "1234"}, {0.0f, "0"}, {12.5f, "12.5"}, {2e9f, "2000000000"},
                                {-3.0f, "0"}, {std::numeric_limits<float>::quiet_NaN(), "0"}})
        EXPECT_EQ(ShareScore(score), shown) << score;
    const ShareTexts vietnamese = ComposeShareTexts(AllLanguages::Instance(), 10, 1234);
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test. The other tests here use the same form.
    EXPECT_EQ(vietnamese.name.rfind("Tôi đã đạt 1234 ", 0), 0u) << "the current language's tables";
}

TEST(ShareTexts, TheFeedAddressCarriesEveryValueEncodedInItsOrder) {
    const FeedDialog d{"https://social.example/", "4711", "https://social.example/",
                       "http://promo.example/Others/ChangeLink.php?index=0", "http://promo.example/Icon.png"};
    // Left raw, the & would begin a new parameter, the # would end the query and the % would read
    // as an escape. Each text puts such characters in a different parameter.
    const ShareTexts t{"Ann & Bo scored 5 #1", "Plovermint", "50% more=fun?"};
    const std::string a = FeedDialogAddress(d, t);
    EXPECT_EQ(a.rfind("https://social.example/dialog/feed?app_id=4711&link=http%3A%2F%2Fpromo.example", 0), 0u) << a;
    EXPECT_EQ(a.find(' '), std::string::npos);
    // The & at the end of the pattern shows that the name stops there and the next parameter
    // follows. The inner & appears as %26 and spaces as %20.
    EXPECT_NE(a.find("&name=Ann%20%26%20Bo%20scored%205%20%231&"), std::string::npos) << a;
    using Q = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Query(a), (Q{{"app_id", "4711"}, {"link", d.link}, {"picture", d.picture}, {"name", t.name},
                           {"caption", t.caption}, {"description", t.description}, {"redirect_uri", d.homePage}}))
        << "no text adds or splits a parameter";
    const std::string vietnamese = FeedDialogAddress(d, ComposeShareTexts(AllLanguages::Instance(), 10, 7));
    // Entry 3 is the name, after app_id, link and picture.
    EXPECT_EQ(Query(vietnamese)[3].second, ComposeShareTexts(AllLanguages::Instance(), 10, 7).name) << "UTF-8 bytes round-trip";
}

namespace {
// The code under test works on process-wide state: the save store, the URL opener, the installed
// share service and the static fields of Modules. SetUp points all of these at this fixture, and
// TearDown must undo it, because the store and the opener refer to members that die with the test.
class FeedShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoadData::UseStore(&store);
        // Stands in for the browser: it notes the address and answers with browserTakes, and that
        // answer decides whether the character is unlocked.
        engine::Device::instance().setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return browserTakes;
        });
        Modules::listHeroUnlock = {"001"};
        Modules::totalScore = 1234;
        // The checks expect the English sentence, which language 0 gives.
        Modules::indexLanguage = 0;
        InstallFeedShare({"https://social.example/", "https://social.example/home/", "4711", "http://promo.example/"});
    }
    void TearDown() override {
        engine::ServiceSlot<SocialShare>::install(nullptr);
        engine::Device::instance().setUrlOpener(nullptr);
        SaveLoadData::UseStore(nullptr);
        // The unlock adds to this static list, so it goes back to the single starting entry for
        // whichever test runs next.
        Modules::listHeroUnlock = {"001"};
    }
    engine::PreferenceStore store;
    std::vector<std::string> opened;
    bool browserTakes = true;
};
}  // namespace

TEST_F(FeedShareTest, TheFirstShareUnlocksThePromisedCharacterOnceAndKeepsIt) {
    EXPECT_FALSE(Modules::CheckReceivedFB());
    Modules::ClickShareFB();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://social.example/dialog/feed?app_id=4711&", 0), 0u);
    EXPECT_NE(opened[0].find("I%20scored%201234%20points"), std::string::npos);
    EXPECT_TRUE(Modules::CheckReceivedFB());
    Modules::ClickShareFB();
    EXPECT_EQ(opened.size(), 2u) << "sharing again is always possible";
    // The second share did open the address again, but the list still holds the code just once.
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", Modules::codeHeroReward})) << "unlocked once";
    EXPECT_NE(SaveLoadData::LoadData("SaveHeroUnlock", true).find(Modules::codeHeroReward), std::string::npos) << "saved";
}

TEST_F(FeedShareTest, NothingIsUnlockedWhenTheBrowserDidNotTakeTheAddress) {
    browserTakes = false;
    Modules::ClickShareFB();
    // The address was handed over, so it is the opener's refusal that withholds the reward, not a
    // share that never started.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(Modules::CheckReceivedFB());
}
