// The character page in the real game: opened from the menu, a character
// bought with exactly its price and a hoverboard refused for want of coins,
// both kept by the next launch; and a run with each character, which the
// autopilot plays for a minute without its body breaking the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "app/GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

// Drives the real executable without a window and checks the character page through the JSON
// states that its script dumps. Run feeds a script to a new process and returns the parsed dumps
// in script order; Has and Lit then pick codes out of those objects. The launches of one test
// share dataDir, so a second Run sees what the first one saved, while another test gets a folder
// of its own. A choice meant for the next launch must therefore be saved before the script quits.
class HeroPageRun : public ::testing::Test {
protected:
    std::vector<json> Run(const std::string& script) {
        auto r = testing_support::runProcess(
            QUINDLE_EXECUTABLE, {"--headless", "--seed", "3", "--data-dir", dataDir.path().string(), "--script", "-"}, script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    static bool Has(const json& list, const char* code) { return std::find(list.begin(), list.end(), code) != list.end(); }
    // Keeps the order of the page's entries and returns every lit one, so comparing the result
    // with a list of one code also proves that no second entry is lit.
    static std::vector<std::string> Lit(const json& entries) {
        std::vector<std::string> codes;
        for (const json& e : entries)
            if (e["lit"]) codes.push_back(e["code"]);
        return codes;
    }
    testing_support::TempDir dataDir;
};

TEST_F(HeroPageRun, ACharacterBoughtWithExactlyItsPriceIsKeptByTheNextLaunchAndTooFewCoinsChangeNothing) {
    // The balance equals the price, so 15000 - 15000 leaves exactly 0 for the hoverboard that is
    // tried next.
    const std::vector<json> d = Run(
        "wait-page containMainGame 10\nset totalCoin 15000\ncall SaveCoin\nclick ButtonHero\n"
        "wait-page containHeroConstruct 2\nwait 0.5\ndump\n"                   // 0: opened
        "click ItemHero002\nwait 0.1\ndump\n"                                    // 1: previewed, not bought
        "click ButtonCoinHero\nwait 0.1\ndump\n"                                 // 2: bought
        "click ButtonTabSkis\nwait 0.5\nclick ItemSkis004\nwait 0.1\nclick ButtonCoinSkis\nwait 0.1\ndump\n"  // 3: refused
        "click ButtonCoinSkis\nwait 1.2\ndump\n"                                 // 4: the second press waited
        "click ButtonGoHome\nwait 0.3\ndump\nquit\n");                           // 5: the menu
    // The references below index six dumps, so a short list must stop the test here.
    ASSERT_EQ(d.size(), 6u);
    const json &opened = d[0], &previewed = d[1], &bought = d[2], &refused = d[3], &after = d[4], &menu = d[5];

    EXPECT_EQ(opened["heroPage"]["tab"], "characters");
    EXPECT_TRUE(opened["heroPage"]["listsBuilt"]);
    EXPECT_EQ(opened["heroPage"]["heroes"].size(), 7u);
    EXPECT_EQ(Lit(opened["heroPage"]["heroes"]), std::vector<std::string>{"001"});
    EXPECT_EQ(opened["heroPage"]["valueHero"], "SELECTED");
    EXPECT_EQ(opened["heroPage"]["preview"]["hero"], "001");
    EXPECT_EQ(opened["heroPage"]["coins"], "15000");

    EXPECT_EQ(previewed["heroPage"]["valueHero"], "15000");
    EXPECT_EQ(Lit(previewed["heroPage"]["heroes"]), std::vector<std::string>{"002"});
    EXPECT_EQ(previewed["heroPage"]["preview"]["hero"], "002");
    EXPECT_TRUE(previewed["heroPage"]["tryHero"]);
    EXPECT_EQ(previewed["codeHeroUse"], "001") << "previewing chooses nothing";

    EXPECT_EQ(bought["totalCoin"], 0);
    EXPECT_EQ(bought["heroPage"]["coins"], "0");
    EXPECT_EQ(bought["heroPage"]["valueHero"], "SELECTED");
    EXPECT_EQ(bought["codeHeroUse"], "002");
    EXPECT_TRUE(Has(bought["listHeroUnlock"], "002"));
    EXPECT_FALSE(bought["heroPage"]["tryHero"]);

    EXPECT_EQ(refused["heroPage"]["tab"], "hoverboards");
    EXPECT_EQ(refused["heroPage"]["skis"].size(), 10u);
    EXPECT_EQ(refused["heroPage"]["preview"], (json{{"hero", "002"}, {"skis", "004"}})) << "the bought character rides it";
    // The refusal replaces the price only for a moment: it is read 0.1 s after the first press,
    // and the dump taken 1.2 s after the second press shows 15000 again.
    EXPECT_EQ(refused["heroPage"]["valueSkis"], "NOT ENOUGH");
    EXPECT_EQ(refused["codeSkisUse"], "001");
    EXPECT_FALSE(Has(refused["listSkisUnlock"], "004"));
    EXPECT_EQ(after["heroPage"]["valueSkis"], "15000");
    EXPECT_EQ(after["totalCoin"], 0);

    EXPECT_EQ(menu["page"], "containMainGame");
    EXPECT_EQ(menu["hero"]["idHero"], "002") << "the menu's hero is the one chosen";

    // The only save the first script asked for was of 15000 coins, before the purchase. A balance
    // of 0 and character 002 in this launch therefore come from what the game stored by itself.
    const std::vector<json> next = Run("wait-page containMainGame 10\ndump\nclick ButtonHero\nwait-page containHeroConstruct 2\n"
                                       "wait 0.5\ndump\nquit\n");
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]["codeHeroUse"], "002");
    EXPECT_TRUE(Has(next[0]["listHeroUnlock"], "002"));
    EXPECT_EQ(next[0]["codeSkisUse"], "001");
    EXPECT_EQ(next[0]["totalCoin"], 0);
    EXPECT_EQ(next[0]["hero"]["idHero"], "002");
    EXPECT_EQ(Lit(next[1]["heroPage"]["heroes"]), std::vector<std::string>{"002"});
    EXPECT_EQ(next[1]["heroPage"]["valueHero"], "SELECTED");
}

class EveryCharacter : public HeroPageRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryCharacter, TheAutopilotPlaysAMinuteWithIt) {
    const std::string code = GetParam();
    // One launch stores the character and switches the tutorial off; the next one has to load
    // both, so its run starts with the saved character and without tutorial steps.
    Run("wait-page containMainGame 10\nset codeHeroUse " + code + "\ncall SaveBodyHero\nset gameGuide NO\ncall SaveGameGuide\nquit\n");
    const std::vector<json> d = Run("wait-page containMainGame 10\ndump\nautoplay on\nwait-until play 10\nwait 60\ndump\nquit\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["hero"]["idHero"], code);
    EXPECT_EQ(d[1]["statusGame"], "play");
    EXPECT_EQ(d[1]["autoplayRecord"]["crashes"], 0);
    // The script waits 60 s from the start of play; the limit leaves one second of slack.
    EXPECT_GE(d[1]["autoplayRecord"]["runSeconds"].get<double>(), 59.0);
}
// Seven codes, as many as the page lists; a character added to the game needs its code here to be
// played.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCharacter, ::testing::Values("001", "002", "003", "004", "005", "006", "007"));

}  // namespace
