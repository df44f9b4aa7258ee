// The rivals of a run from the real server's country list.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "online/LoadListEnemy.h"
#include "online/OnlineSetup.h"
#include "online/PostScore.h"
#include "online/ScoreLinks.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScoreServerProcess.h"
#include "support/TempDir.h"

namespace {
// Each test starts with five scores stored by a real server process and a local player from DE on
// 300 points. That makes 300 the cut: Ada 900, Bo 500 and Cy 300 are in, Di 200 is out by score
// and Ed 800 by country.
class LoadListEnemyTest : public onlinetest::OnlineFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started()) << server.log();
        SaveLoadData::UseStore(&store);
        ScoreLinks links = MakeScoreLinks(server.baseUrl());
        Modules::linkPost = links.linkPost;
        Modules::linkGetCountry = links.linkGetCountry;
        Modules::countryEnemy = 1;
        // The element type is deduced from the one entry that spells out std::tuple; the bare
        // braces after it only convert to that type, so at least one typed entry has to stay.
        for (auto [id, name, score, country] : {std::tuple{"r1", "Ada", 900, "DE"}, {"r2", "Bo", 500, "DE"},
                                               {"r3", "Cy", 300, "DE"}, {"r4", "Di", 200, "DE"}, {"r5", "Ed", 800, "FR"}}) {
            bool stored = false;
            // Two separate checks: run tells that the routine ended in time, stored that the post
            // was confirmed.
            ASSERT_TRUE(run(PostScore(http.client(), links.linkPost, {id, name, "", static_cast<float>(score), country},
                                      SharedResultCounters(), stored)));
            ASSERT_TRUE(stored);
        }
        engine::Device::instance().setDeviceIdOverride("me-device");
        SaveLoadData::SaveData("CodeCountry", "DE", false);
        Modules::fbName = "Me";
        Modules::totalScore = 300;
    }
    // The store is a member of this fixture and the Modules lists outlive it, so the pointer is
    // taken back and the lists are emptied before the next test.
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
        Modules::fbAvatarEnemy.clear();
    }
    bool Loaded(int n) { return runUntil([&] { return loader.listsLoaded() >= n; }); }

    // Declared before the server, whose data folder lies inside it. Members are destroyed in
    // reverse order, so the server goes first and its folder after it.
    testing_support::TempDir dir;
    testing_support::ScoreServerProcess server{dir / "data"};
    engine::PreferenceStore store;
    LoadListEnemy& loader = world.createObject("ListResources").addComponent<LoadListEnemy>();
};
}  // namespace

TEST_F(LoadListEnemyTest, KeepsTheCountrysPlayersAtOrAboveTheBestScoreBestFirst) {
    loader.CallStart();
    ASSERT_TRUE(Loaded(1));
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ada", "Bo", "Cy"}))
        << "a rival on the player's own score counts; the player's own row is below and the French one elsewhere";
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{900, 500, 300}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"Null", "Null", "Null"}));
}

TEST_F(LoadListEnemyTest, SetUpsInQuickSuccessionFillTheRivalsOnce) {
    loader.CallStart();
    loader.CallStart();
    loader.PostScoreWorld();  // a gate started once more must not stack
    ASSERT_TRUE(Loaded(1));
    // A condition that never holds runs frames for the full 1.5 seconds, time for a second load to
    // show itself if one had been started.
    runUntil([] { return false; }, 1.5);
    EXPECT_EQ(Modules::fbNameEnemy.size(), 3u);
    EXPECT_EQ(loader.listsLoaded(), 1);
}

TEST_F(LoadListEnemyTest, FriendsAsRivalsLoadsNothing) {
    Modules::countryEnemy = 0;
    // A leftover entry, so the empty list below proves that CallStart clears the rivals even when
    // it requests nothing.
    Modules::fbHighScore = {1};
    loader.CallStart();
    runUntil([] { return false; }, 1.5);
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_EQ(loader.listsRequested(), 0);
    EXPECT_EQ(loader.listsLoaded(), 0);
}
