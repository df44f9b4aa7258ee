// A week of the real server's daily goals, each day asked for through the
// server's goalDayOffset setting and downloaded over loopback, read by the
// game's own parser against the game's own mission kinds and letters; and
// every day of years of the built-in catalogue the same way.
#include <gtest/gtest.h>

#include <httplib.h>

#include <set>

#include "BuiltInFiles.h"
#include "GoalCatalogue.h"
#include "core/GoalTexts.h"
#include "goals/LetterModels.h"
#include "goals/MissionItemModels.h"
#include "platform/scene/World.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {

class GameGoalParser : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's mission kinds; its letters as the letter models are named (their faces need no font here).
        itemKinds = BuildMissionItems(world).size();
        for (const char* c = kChallengeLetters; *c; ++c) letters.emplace_back(std::string(1, *c), engine::Handle{});
    }
    void ExpectAccepted(const std::string& mission, const std::string& challenge) {
        std::string why;
        EXPECT_TRUE(ReadMission(TrimGoalText(mission), itemKinds, why)) << mission << ": " << why;
        EXPECT_TRUE(ReadChallenge(TrimGoalText(challenge), letters, why)) << challenge << ": " << why;
    }

    engine::World world;
    size_t itemKinds = 0;
    std::vector<ListChallengeClass> letters;
};

TEST_F(GameGoalParser, AWeekOfTheServersDaysIsAcceptedByTheGame) {
    std::set<std::string> missions;
    for (int day = 0; day < 7; ++day) {
        testing_support::TempDir dir;
        testing_support::ScoreServerProcess server(dir.path(), {}, {{"QUINDLE_SCORE_GOAL_DAY_OFFSET", std::to_string(day)}});
        ASSERT_TRUE(server.started()) << server.log();
        httplib::Client client("127.0.0.1", server.port());
        auto mission = client.Post("/GetMissions.php", "table=MissionsTovik", "application/x-www-form-urlencoded");
        auto challenge = client.Post("/GetChallenge.php", "table=ChallengeTovik", "application/x-www-form-urlencoded");
        ASSERT_TRUE(mission && challenge);
        ExpectAccepted(mission->body, challenge->body);
        missions.insert(mission->body.substr(0, 8));
    }
    EXPECT_EQ(missions.size(), 7u) << "each offset is another day";
}

TEST_F(GameGoalParser, EveryDayOfTheBuiltInCatalogueIsAcceptedByTheGame) {
    std::string why;
    std::optional<scoreserver::GoalCatalogue> catalogue = scoreserver::GoalCatalogue::load(scoreserver::builtInCatalogue(), &why);
    ASSERT_TRUE(catalogue) << why;
    for (int64_t day = 19'000; day < 19'000 + 3 * 365; ++day)
        ExpectAccepted(catalogue->missionFor(day), catalogue->challengeFor(day));
}

}  // namespace
