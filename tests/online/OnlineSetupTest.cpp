/*
 * Checks the wiring between the online code and the game's static state in Modules and
 * SaveLoadData. Installing settings rewrites the request links and the HTTP limits, the shared
 * counters work directly on the Modules fields, and a score post is assembled from those fields
 * plus the saved country. That state outlives a test, so values set here remain unless reset.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/device/Device.h"
#include "online/OnlineSetup.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/World.h"

TEST(OnlineSetup, PointsEveryRequestAtTheConfiguredServer) {
    engine::World world;
    OnlineSettings settings;
    settings.scoreServer = "https://scores.example.org/quindle/";
    settings.http.totalTimeoutSeconds = 42;
    InstallOnline(world, settings);
    EXPECT_EQ(Modules::linkPost, "https://scores.example.org/quindle/PostScoreQuindle.php");
    EXPECT_EQ(Modules::linkGet, "https://scores.example.org/quindle/GetScoreQuindle.php");
    EXPECT_EQ(Modules::linkGetCountry, "https://scores.example.org/quindle/GetScoreCountryQuindle.php");
    EXPECT_EQ(Modules::linkGetDataMultiplayer, "https://scores.example.org/quindle/GetDataMultiplayerQuindle.php");
    EXPECT_EQ(Modules::linkGetMissions, "https://scores.example.org/quindle/GetMissions.php");
    EXPECT_EQ(Modules::linkGetChallenge, "https://scores.example.org/quindle/GetChallenge.php");
    ASSERT_NE(world.system<engine::HttpSystem>(), nullptr);
    EXPECT_EQ(OnlineClient(world).limits().totalTimeoutSeconds, 42);
    // A second install on the same world must replace the links from the first one.
    InstallOnline(world, OnlineSettings{});
    EXPECT_EQ(Modules::linkPost, std::string(kDefaultScoreServer) + "PostScoreQuindle.php");
}

TEST(OnlineSetup, SharedCountersAreTheGameStateCounters) {
    Modules::winNow = 2;
    ResultSnapshot sent = SharedResultCounters().Reserve();
    // The reservation took 2 and the counter now stands at 3. Confirming subtracts what was sent
    // instead of clearing, so 3 - 2 leaves the new win.
    Modules::winNow += 1;
    SharedResultCounters().Confirm(sent);
    EXPECT_EQ(Modules::winNow, 1);
    // The counter is static, so it is put back for whatever test runs next.
    Modules::winNow = 0;
}

TEST(OnlineSetup, ThePostCarriesTheGameStateAndTheSavedCountry) {
    engine::Device::instance().setDeviceIdOverride("device-42");
    Modules::fbName = "Runner";
    Modules::totalScore = 1500.5f;
    SaveLoadData::SaveData("CodeCountry", "FR", false);
    ScorePostInput input = CurrentScorePost();
    EXPECT_EQ(input.idUser, "device-42");
    EXPECT_EQ(input.fbName, "Runner");
    EXPECT_EQ(input.fbLinkAvatar, "Null");
    EXPECT_EQ(input.codeCountry, "FR");
    // Index 4 is the score field. 1500.5 lies halfway between two integers and goes to 1500, the
    // even one.
    EXPECT_EQ(ScorePostFields(input, {})[4].second, "1500") << "halves go to the even neighbour";
}
