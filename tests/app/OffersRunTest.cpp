// The rewarded offers in the real game, headless: the free-keys dialog's wait
// across a clock set back and a restart, the key offers of the
// not-enough-keys dialog paying for the revive, and a shop pack bought
// through the test store's confirmation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameOutput.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;

// The data directory lives as long as the test, so a second Run acts as a restart of the game with
// the first one's save.
class OffersRun : public ::testing::Test {
protected:
    std::vector<json> Run(const std::string& script) {
        auto r = testing_support::runProcess(QUINDLE_EXECUTABLE, {"--headless", "--seed", "4", "--data-dir",
                                                                  dataDir.path().string(), "--script", "-"},
                                             script);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return game_output::Dumps(r.out);
    }
    // Returns a reference into the dump, so the dump must outlive it.
    static const json& Keys(const json& dump) { return dump["ads"]["offers"]["getKeysBox"]; }
    testing_support::TempDir dataDir;
};
}  // namespace

TEST_F(OffersRun, TheFreeKeysWaitSurvivesAClockSetBackAndARestart) {
    // The first launch stamps the wait with today; the clock then reads months earlier.
    auto d = Run("ads on\nclock 2026-06-01 10:00:00\nwait-page containMainGame 10\nset totalKey 5\n"
                 "click KeysMenu\nwait 0.5\ndump\n"                                   // 0: stamp in the future
                 "click KeysMenu\nwait 7.5\ndump\nwait 8\ndump\n"                       // 1: half, 2: over
                 "click ButtonViewAds\nwait 0.5\ndump\nwait 10\nclick ButtonAdClose\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["dialogs"], json::array()) << "the dialog closes on a stamp in the future";
    EXPECT_EQ(d[0]["totalKey"], 5) << "and the keys owned stay";
    // The half second waited after the click is all that may have passed if the stamp was
    // replaced; an old stamp would be far off.
    EXPECT_LE(Keys(d[0])["elapsedSeconds"].get<double>(), 1) << "stamped anew with now";
    EXPECT_EQ(d[1]["dialogs"], json::array({"getKeysBox"}));
    // The tolerance covers the half second before the dialog was opened again: against a wait of
    // 15 seconds, 7.5 gives 0.50 and 8 gives 0.53.
    EXPECT_NEAR(Keys(d[1])["fill"].get<double>(), 0.5, 0.07);
    EXPECT_EQ(Keys(d[1])["status"], "Please wait!");
    EXPECT_EQ(Keys(d[1])["allowClick"], false);
    EXPECT_EQ(Keys(d[2])["fill"], 1);
    EXPECT_EQ(Keys(d[2])["status"], "Click view");
    EXPECT_EQ(d[3]["ads"]["showing"]["format"], "rewarded");
    EXPECT_EQ(d[4]["ads"]["showing"], nullptr);
    // Only a rise above the 5 keys set by the script is required, so the size of the payment is
    // left open.
    EXPECT_GT(d[4]["totalKey"].get<int>(), 5) << "a watched video pays keys";
    // The menu shows its counter as text, so the number is turned into a string before comparing.
    EXPECT_EQ(d[4]["menuCounters"]["keys"], std::to_string(d[4]["totalKey"].get<int>()));
    EXPECT_EQ(Keys(d[4])["allowClick"], false) << "the wait starts again with the claim";

    // A restart a few seconds after the claim (made at about 10:00:20): the wait goes on from the saved stamp.
    auto again = Run("clock 2026-06-01 10:00:22\nwait-page containMainGame 10\nclick KeysMenu\nwait 0.2\ndump\nquit\n");
    ASSERT_EQ(again.size(), 1u);
    // The keys paid by the video must have been saved by the first process, since this one starts
    // from the files alone.
    EXPECT_EQ(again[0]["totalKey"], d[4]["totalKey"]);
    EXPECT_EQ(Keys(again[0])["allowClick"], false);
    // Together with the limit below, this places the saved stamp in the past of the new clock but
    // less than 15 seconds back, so the wait is neither reset to the future nor over.
    EXPECT_GT(Keys(again[0])["elapsedSeconds"].get<double>(), 0);
    EXPECT_LT(Keys(again[0])["elapsedSeconds"].get<double>(), 15);
}

TEST_F(OffersRun, AKeyOfferWatchedInTheNotEnoughKeysDialogPaysTheRevive) {
    // The run is left to end by itself within 90 seconds. With no keys owned, ButtonSaveMe cannot
    // pay and leads to the dialog with the offers.
    auto d = Run("ads on\nwait 4.5\nset gameGuide NO\nset totalKey 0\ntap 240 400\nwait-until play 4\n"
                 "wait-until over 90\nwait-dialog mesSaveMeBox 4\nclick ButtonSaveMe\nwait 0.3\ndump\n"
                 "click ButtonOffer\nwait 0.5\ndump\nwait 10\nclick ButtonAdClose\nwait 0.5\ndump\n"
                 "click ButtonApply\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["dialogs"], json::array({"mesNotEnoughKey"}));
    // Stops the test here if the list is short, because the next lines index into it.
    ASSERT_EQ(d[0]["ads"]["offers"]["keyOffers"].size(), 2u) << "the key offers of the table, in its order";
    EXPECT_EQ(d[0]["ads"]["offers"]["keyOffers"][0]["modification"], "3 Keys");
    EXPECT_EQ(d[0]["ads"]["offers"]["keyOffers"][0]["price"], "Watch Video!");
    EXPECT_EQ(d[1]["ads"]["showing"]["format"], "rewarded");
    EXPECT_EQ(d[2]["totalKey"], 3) << "a key offer pays 3 keys";
    EXPECT_EQ(d[3]["statusGame"], "play") << "and the revive is paid with them";
    // The keys go from 0 to 3 with the video and then to 2, so the revive took exactly one.
    EXPECT_EQ(d[3]["totalKey"], 2);
}

TEST_F(OffersRun, AShopPackIsATestPurchaseConfirmedOrCancelled) {
    // The same pack is bought twice, first cancelled and then confirmed, with one dump while the
    // dialog is open and one after each answer.
    auto d = Run("wait-page containMainGame 10\nclick ButtonShop\nwait-page containShopItem 2\n"
                 "press 240 300\nmove 240 500\nmove 240 700\nrelease\nwait 0.5\n"
                 "click ButtonBuyKeys\nwait 0.5\ndump\nclick ButtonCancel\nwait 0.5\ndump\n"
                 "click ButtonBuyKeys\nwait 0.5\nclick ButtonConfirm\nwait 0.5\ndump\nquit\n");
    ASSERT_EQ(d.size(), 3u);
    // Taken while the first dialog is still open, so the later checks do not depend on how many
    // keys a new player has.
    const int keys = d[0]["totalKey"];
    EXPECT_EQ(d[0]["ads"]["offers"]["testPurchaseBox"]["open"], true);
    EXPECT_EQ(d[0]["ads"]["offers"]["testPurchaseBox"]["product"], "ProductKeyA");
    EXPECT_EQ(d[1]["ads"]["offers"]["testPurchaseBox"]["open"], false);
    EXPECT_EQ(d[1]["totalKey"], keys) << "cancelled: nothing bought";
    // Only the confirmed purchase may count: starting from 5 keys this must be 8, and 11 would
    // mean the cancelled one was paid as well.
    EXPECT_EQ(d[2]["totalKey"], keys + 3);
    EXPECT_EQ(d[2]["shop"]["keys"], std::to_string(keys + 3)) << "the shop shows the new total";
}
