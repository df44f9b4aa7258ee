// Keys, hoverboards, head starts and score boosters picked up in a run are
// still there when the game is opened again, however the run ended.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using testing_support::runProcess;

struct EndCase {
    const char* name;
    const char* ending;  // script lines that end the run
};

class StockAfterRun : public ::testing::TestWithParam<EndCase> {
protected:
    testing_support::ProcessResult Run(const std::string& script) {
        return runProcess(QUINDLE_EXECUTABLE, {"--headless", "--seed", "7", "--data-dir", dataDir.path().string(),
                                               "--script", "-"},
                          script);
    }
    testing_support::TempDir dataDir;
};

TEST_P(StockAfterRun, PickedUpStockIsSavedWhenTheRunEnds) {
    // A first launch owns 0 keys, 5 hoverboards, 3 head starts and no booster.
    auto run = Run(std::string("wait-page containMainGame 10\nset gameGuide NO\ntap 240 400\nwait-until play 4\n"
                               "pickup key\npickup key\npickup key\npickup hoverboard\npickup hoverboard\n"
                               "pickup headStart\npickup scoreBooster\nwait 0.5\n") +
                   GetParam().ending + "wait 0.5\ndump\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto reopened = Run("dump\nquit\n");
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
    nlohmann::json again = nlohmann::json::parse(reopened.out);
    EXPECT_EQ(again["totalKey"], 3);
    EXPECT_EQ(again["totalSkis"], 7);
    EXPECT_EQ(again["totalHeadStart"], 4);
    EXPECT_EQ(again["totalScoreBooster"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StockAfterRun,
    ::testing::Values(EndCase{"GameOver", "set statusGame over\ncall HandleGameOver\n"},
                      EndCase{"HomeFromPause", "key escape\nwait 0.5\nclick ButtonHome\n"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
