// The shop in the real game: opened from the menu, what it sells, where its
// buttons lead, and upgrades bought there lasting longer in the next run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "app/GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

class ShopRun : public ::testing::Test {
protected:
    // Runs in one test share dataDir, so a second Run loads what the first one saved; each test
    // gets a fixture, and so a folder, of its own.
    testing_support::ProcessResult Run(const std::string& script) {
        return testing_support::runProcess(QUINDLE_EXECUTABLE, {"--headless", "--seed", "5", "--data-dir",
                                                                dataDir.path().string(), "--script", "-"},
                                           script);
    }
    // Returns a reference into the dump it is given, so that dump must outlive the result. An item
    // that is not listed throws, which GoogleTest reports as a failure of the test.
    static const json& Good(const json& dump, const char* item) {
        for (const json& g : dump["shop"]["goods"])
            if (g["item"] == item) return g;
        throw std::runtime_error(std::string("no row ") + item);
    }
    testing_support::TempDir dataDir;
};

TEST_F(ShopRun, BoughtFromTheMenuSavedAtOnceAndShownBackOnTheMenu) {
    auto r = Run("wait-page containMainGame 10\nset totalCoin 5010\nclick ButtonShop\nwait-page containShopItem 2\n"
                 "dump\nclick ButtonBuyHoverboard\nclick ButtonBuyScoreBooster\nclick ButtonBuyScoreBooster\nwait 0.2\n"
                 "dump\nclick ButtonBack\nwait 0.2\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = game_output::Dumps(r.out);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["shopPagePlacement"], "Menu");
    EXPECT_EQ(d[0]["shop"]["tab"], "buyItems");
    EXPECT_EQ(d[0]["shop"]["coins"], "5010");
    EXPECT_EQ(Good(d[0], "hoverboard")["cost"], "1500");
    EXPECT_EQ(Good(d[0], "coinPack")["enabled"], true) << "the desktop's test store sells the packs";
    // 1500 + 3000 leaves 510: the second booster is refused.
    EXPECT_EQ(d[1]["totalCoin"], 510);
    // One more than the 5 hoverboards a first launch owns.
    EXPECT_EQ(d[1]["totalSkis"], 6);
    EXPECT_EQ(d[1]["totalScoreBooster"], 1);
    EXPECT_EQ(Good(d[1], "scoreBooster")["total"], "Not enough coin");
    EXPECT_EQ(d[2]["page"], "containMainGame");
    EXPECT_EQ(d[2]["menuCounters"]["coins"], "510");
    auto again = Run("dump\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // This script asks for a single dump, so the whole output parses as one JSON text.
    json saved = json::parse(again.out);
    EXPECT_EQ(saved["totalCoin"], 510);
    EXPECT_EQ(saved["totalSkis"], 6);
    EXPECT_EQ(saved["totalScoreBooster"], 1);
}

TEST_F(ShopRun, PlayLeavesTheShopStraightIntoARun) {
    auto r = Run("wait-page containMainGame 10\nset gameGuide NO\nclick ButtonShop\nwait-page containShopItem 2\n"
                 "click ButtonPlay\nwait-until play 4\ndump\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The page alone does not tell a run from the menu: the test above finds the same
    // containMainGame after ButtonBack. The script's wait for play is the step that sets them
    // apart.
    EXPECT_EQ(game_output::Dumps(r.out).at(0)["page"], "containMainGame");
}

// Every upgrade bought to the top level in the shop; the next run's timer
// bars draw their lengths from ranges 30 s longer than at level 0.
TEST_F(ShopRun, EveryUpgradeAtTheTopLevelLastsThirtySecondsLongerInARun) {
    // Ten levels of six upgrades take 6 * 511500 = 3069000 coins, so 931000 are left at the end
    // and the purse is far from empty when each eleventh press is refused.
    std::string script = "wait-page containMainGame 10\nset gameGuide NO\nset totalCoin 4000000\nclick ButtonShop\n"
                         "wait-page containShopItem 2\nclick ButtonTabUpgrades\n";
    for (const char* name : {"Jetpack", "Sneaker", "Magnet", "Xpoint", "Hoverbike", "Hoverboard"})
        for (int i = 0; i < 11; ++i) script += std::string("click ButtonUpgrade") + name + "\n";
    // The hoverboard is started by the double tap, not by a pickup. The hoverbike comes after the
    // second dump and is looked for in the third, so no single dump has to show all six bars.
    script += "dump\nclick ButtonPlay\nwait-until play 4\nwait 0.5\npickup magnet\npickup sneaker\npickup xpoint\n"
              "double-tap\nwait 0.2\npickup jetpack\nwait 0.2\ndump\npickup hoverbike\nwait 0.2\ndump\nquit\n";
    auto r = Run(script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto d = game_output::Dumps(r.out);
    ASSERT_EQ(d.size(), 3u);
    for (const char* level : {"levelUpgradeRocket", "levelUpgradePower", "levelUpgradeMagnet", "levelUpgradeXPoint",
                              "levelUpgradeCable", "levelUpgradeSkis"})
        EXPECT_EQ(d[0][level], 10) << level << ": the eleventh press is refused";
    EXPECT_EQ(d[0]["totalCoin"], 4000000 - 6 * 511500);
    // Seconds at level 10, drawn whole, at 50 physics steps a second.
    const std::map<std::string, std::pair<int, int>> ranges = {
        {"magnet", {35, 40}}, {"sneaker", {35, 40}}, {"xpoint", {35, 40}}, {"hoverboard", {40, 42}},
        {"jetpack", {35, 40}}, {"hoverbike", {35, 40}}};
    std::set<std::string> seen;
    for (const json& dump : {d[1], d[2]})
        for (const json& bar : dump["powerUps"]["bars"]) {
            std::string item = bar["item"];
            // Stops at an unknown item before ranges.at, which would throw on it.
            ASSERT_TRUE(ranges.count(item)) << item;
            int steps = bar["totalTime"];
            EXPECT_GE(steps, ranges.at(item).first * 50) << item;
            EXPECT_LE(steps, ranges.at(item).second * 50) << item;
            // A bar still running in the third dump is met twice; the set counts it once.
            seen.insert(item);
        }
    EXPECT_EQ(seen.size(), 6u) << "a bar for each of the six";
}

}  // namespace
