/*
 * Drives the track controller in a headless world and checks the chain of visible segments: its
 * codes, their positions, and the speed, score and saved place that result. Tests build a pool and
 * a controller from short segments, mostly call ResetTerrain to lay the chain, and then advance
 * frames to move it. Run state is shared through Modules, so status, speed and saved indices must
 * be set before the call or frame that reads them.
 */
#include <algorithm>

#include "TrackFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class TerrainChain : public TrackFixture {
protected:
    // The six codes of scene 0 have unequal lengths, 100 units in all, so a segment placed by a
    // neighbour's length shows up as a gap or overlap in ExpectContiguous.
    void BuildCity() {
        Build({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 10}, {"E", 20}, {"F", 10}, {"X", 10}},
              {{"A", "B", "C", "D", "E", "F"}, {"X", "X", "X", "X", "X"}});
        terrain->numEditSpeed = 20;
        Modules::statusGame = StatusGame::play;
    }
};

TEST_F(TerrainChain, ResetLaysTheSavedPlaceHeadToTail) {
    BuildCity();
    Modules::indexRunTerrain = 2;
    Modules::pointRunTerrain = -12.5f;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"C", "D", "E", "F"}));
    EXPECT_FLOAT_EQ(Z(0), -12.5f);
    ExpectContiguous();
    // Codes 2 to 5 are laid, so the next index is 2 + 4 = 6. That equals the length of the list:
    // the index has not wrapped yet.
    EXPECT_EQ(terrain->runCodeTerrain, 6);
}

TEST_F(TerrainChain, RetiresBehindTheHeroAndAppendsTheNextCodeWrapping) {
    BuildCity();
    terrain->ResetTerrain();
    std::vector<std::string> laid;
    std::string lastTail = ChainCodes().back();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.advanceFrame(1.0 / 60);
        ExpectContiguous();
        ASSERT_EQ(terrain->listShowTerrain.size(), 4u);
        // The empty check records the starting tail, D, in the first frame; after that a code is
        // added only when the tail changes. Comparing codes is enough because neighbours in this
        // scene differ.
        if (ChainCodes().back() != lastTail || laid.empty()) laid.push_back(lastTail = ChainCodes().back());
        float rearEnd = Z(0) + 0.5f * terrain->listShowTerrain[0]->lengthTerrain;
        ASSERT_GT(rearEnd, -terrain->destanShowMore - 1.0f) << "a passed segment stayed in the chain";
    }
    // 20 s at 20 x 0.78 units/s is 312 units: the six codes come round again, in order.
    std::vector<std::string> expected = {"D", "E", "F", "A", "B", "C", "D", "E", "F", "A", "B", "C"};
    ASSERT_GE(laid.size(), 8u);
    EXPECT_TRUE(std::equal(laid.begin(), laid.begin() + 8, expected.begin()));
}

// A segment leaves the chain only once its front end is the margin behind the
// hero: one retired by its centre would pull a long segment from under the hero.
TEST_F(TerrainChain, RetiresASegmentOnlyOnceItsFrontEndIsTheMarginBehind) {
    Build({{"Short", 10}, {"Long", 60}, {"Mid", 30}}, {{"Short", "Long", "Mid", "Long"}, {"Mid", "Mid", "Mid", "Mid"}});
    terrain->numEditSpeed = 40;
    Modules::statusGame = StatusGame::play;
    terrain->ResetTerrain();
    int retired = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        TerrainInformation* rear = terrain->listShowTerrain.front();
        // The distance the coming frame moves the track, at first 40 x 0.78 / 60 = 0.52 units.
        // Subtracting it below gives the front end as it stands after the move, which bounds
        // retirement on both sides: not before the margin, and at most one step past it.
        float step = terrain->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse / 60;
        // (A retired segment may be laid again at once at the front: its end is read before the frame.)
        float frontEnd = rear->transform().position().z + 0.5f * rear->lengthTerrain - step;
        world.advanceFrame(1.0 / 60);
        if (terrain->listShowTerrain.front() != rear) {
            ++retired;
            ASSERT_LE(frontEnd, -terrain->destanShowMore + 1e-3f) << rear->codeTerrain << " retired too early";
            ASSERT_GT(frontEnd, -terrain->destanShowMore - step - 1e-3f) << rear->codeTerrain << " retired late";
        }
        bool underHero = std::any_of(terrain->listShowTerrain.begin(), terrain->listShowTerrain.end(), [](auto* t) {
            // A seam exactly at z 0 counts for both neighbours, and the 1e-3 slack keeps rounding
            // from reporting a hole there.
            float z = t->transform().position().z;
            return z - 0.5f * t->lengthTerrain <= 1e-3f && z + 0.5f * t->lengthTerrain >= -1e-3f;
        });
        ASSERT_TRUE(underHero) << "no segment under the hero at frame " << frame;
    }
    EXPECT_GT(retired, 8);
}

TEST_F(TerrainChain, NothingMovesOutsideTheRun) {
    BuildCity();
    terrain->ResetTerrain();
    float z = Z(0);
    for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::pause, StatusGame::flyScene, StatusGame::stop}) {
        Modules::statusGame = s;
        Frames(10);
        EXPECT_FLOAT_EQ(Z(0), z) << engine::enumName(s);
    }
}

TEST_F(TerrainChain, MovesByTrackSpeedTimesFrameTimeAndScoresTheDistance) {
    BuildCity();
    terrain->ResetTerrain();
    terrain->pointBySpeed = 0.5f;
    Modules::xPointPlayer = 3;
    Modules::speedAddMoreUse = 2;
    float z = Z(0);
    world.advanceFrame(0.1);
    // 20 x 0.78 x 2 x 0.1 is 3.12 units, and 3.12 x 0.5 x 3 is 4.68 points. The extra speed factor
    // raises the score too, through the distance.
    float d = 20 * 0.78f * 2 * 0.1f;
    EXPECT_NEAR(Z(0), z - d, 1e-4f);
    EXPECT_NEAR(Modules::scorePlayer, d * 0.5f * 3, 1e-4f);
}

TEST_F(TerrainChain, TutorialRepeatsItsFirstCodesWithoutScore) {
    BuildCity();
    Modules::gameGuide = "YES";
    terrain->ResetTerrain();
    // 10 s at 15.6 units/s is 156 units, more than the 100 of the full list, so E or F would turn
    // up if the codes did not wrap after the fourth.
    Frames(60 * 10);
    for (const std::string& code : ChainCodes()) EXPECT_TRUE(code >= "A" && code <= "D") << code;
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0);
}

struct ScoreText {
    float score;
    const char* shown;
};
class ScoreTextTest : public TerrainChain, public ::testing::WithParamInterface<ScoreText> {};

TEST_P(ScoreTextTest, SevenDigitsZeroPadded) {
    BuildCity();
    engine::SceneObject& hud = world.createObject("TextScorePlay");
    auto& text = hud.addComponent<engine::Text>();
    Modules::textScorePlay = hud.handle();
    terrain->ResetTerrain();
    Modules::scorePlayer = GetParam().score;
    // A frame this short runs the update while the track moves only about 0.00002 units, so the
    // score stays at the value under test.
    world.advanceFrame(1e-6);
    EXPECT_EQ(text.text(), GetParam().shown);
}

// 0.4 and 122.6 show rounding to the nearest whole number. The eight-digit score shows that seven
// is a minimum width and no digit is dropped; a float still holds 12345678 exactly, as it is below
// 2^24.
INSTANTIATE_TEST_SUITE_P(Hud, ScoreTextTest,
                         ::testing::Values(ScoreText{123, "0000123"}, ScoreText{0.4f, "0000000"},
                                           ScoreText{122.6f, "0000123"}, ScoreText{12345678, "12345678"}));

TEST_F(TerrainChain, SpeedRampsEveryThreeSecondsOnlyInPlayAndStopsAtTheCeiling) {
    BuildCity();
    terrain->ResetTerrain();
    terrain->numEditSpeed = 0.01f;
    Frames(60 * 3 + 1);
    EXPECT_NEAR(Modules::speedGame, 0.781f, 1e-5f);
    Modules::statusGame = StatusGame::over;
    Frames(60 * 6);
    EXPECT_NEAR(Modules::speedGame, 0.781f, 1e-5f);
    Modules::statusGame = StatusGame::play;
    // The ramp adds 0.001 per tick and may step past the ceiling once: 1.4995 becomes 1.5005, and
    // the next tick sets exactly 1.5 and cancels the repeating call.
    Modules::speedGame = 1.4995f;
    Frames(60 * 3);
    EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-5f);
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    EXPECT_FALSE(terrain->isInvoking("UpdateSpeedMap"));
    // A revive keeps the speed and the ramp does not come back in that run.
    Modules::statusGame = StatusGame::over;
    Modules::RebornGame();
    Frames(60 * 10);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
}

TEST_F(TerrainChain, CrashRecoilPushesTheTrackBackOnce) {
    BuildCity();
    terrain->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    float z = Z(0);
    // After 12 frames the push is exactly 3 units, which is not yet more than 3, so a thirteenth
    // frame follows and the recoil ends at 3.25.
    Frames(30);
    EXPECT_TRUE(Modules::runGameOverEffect);
    // 0.25 per frame until more than 3 units: 13 frames.
    EXPECT_NEAR(Z(0), z + 13 * 0.25f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(Z(0), z + 13 * 0.25f, 1e-4f);
}

TEST_F(TerrainChain, NewSceneDrawsAnotherNormalSceneAndKeepsTheCodePosition) {
    Build({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}, {"H"}, {"Y"}},
          {{"A", "B", "C", "D", "E", "F"}, {"G", "H", "G", "H", "G", "H"}, {"Y", "Y", "Y", "Y", "Y", "Y"}}, {0, 1});
    Modules::statusGame = StatusGame::play;
    terrain->ResetTerrain();
    EXPECT_EQ(terrain->runCodeTerrain, 4);
    // With two normal scenes and the current one excluded, the draw can only give scene 1, so no
    // seed is needed. The next-code index 4 carries over; laying four codes wraps it at 6 and
    // leaves it at 2.
    terrain->SetNewScene(-1);
    EXPECT_EQ(terrain->indexScenesNow, 1);
    // Position 4 of the new scene: G (4), H (5), then wrapping to G (0), H (1).
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"G", "H", "G", "H"}));
    EXPECT_FLOAT_EQ(Z(0), 0.0f);
    EXPECT_EQ(terrain->runCodeTerrain, 2);
}

}  // namespace

namespace {

class Alternatives : public TrackFixture {
protected:
    // Scene 0: A has the alternatives P and Q, which also occur in the list.
    void BuildWith(int percentRan) {
        Build({{"A", 10, {"P", "Q"}, percentRan}, {"B"}, {"C"}, {"P"}, {"Q"}, {"D"}, {"N"}},
              {{"A", "B", "C", "D", "A", "B", "C", "D", "P", "Q", "P", "Q"}, {"N", "N", "N", "N", "N"}});
        terrain->numEditSpeed = 30;
        Modules::statusGame = StatusGame::play;
        terrain->ResetTerrain();
    }
    // Codes laid over a long stretch, as they appear at the far end.
    std::vector<std::string> Laid(int seconds) {
        std::vector<std::string> laid;
        const TerrainInformation* tail = terrain->listShowTerrain.back();
        for (int f = 0; f < 60 * seconds; ++f) {
            world.advanceFrame(1.0 / 60);
            ExpectContiguous();
            // Compares instances, not codes: the Q that ends the list can be followed by a Q
            // standing in for A, and that second Q must count too.
            if (terrain->listShowTerrain.back() != tail) laid.push_back((tail = terrain->listShowTerrain.back())->codeTerrain);
        }
        return laid;
    }
};

// How often A (always followed by B) was laid as itself and as an alternative.
std::pair<int, int> DefaultsAndReplacements(const std::vector<std::string>& laid) {
    // In the scene list only A comes right before B, so a P or Q found there has replaced an A.
    // The last code laid is not judged, as its follower is unknown.
    int defaults = 0, replaced = 0;
    for (size_t i = 0; i + 1 < laid.size(); ++i)
        if (laid[i + 1] == "B") (laid[i] == "A" ? defaults : replaced) += 1;
    return {defaults, replaced};
}

TEST_F(Alternatives, NeverAtZeroPercent) {
    BuildWith(0);
    auto [defaults, replaced] = DefaultsAndReplacements(Laid(30));
    EXPECT_GT(defaults, 3);
    EXPECT_EQ(replaced, 0);
}

TEST_F(Alternatives, AlwaysAtHundredPercentWhenAHiddenInstanceExists) {
    BuildWith(100);
    // The default stays only when the drawn alternative has no hidden instance.
    auto [defaults, replaced] = DefaultsAndReplacements(Laid(30));
    EXPECT_GT(replaced, 3);
    EXPECT_LT(defaults, replaced);
}

TEST_F(Alternatives, TheSameSeedLaysTheSameTrack) {
    BuildWith(50);
    std::vector<std::string> first = Laid(20);
    // Reseeding restarts the draws. The speed must go back as well, because the ramp has raised it
    // during the first 20 s and a faster track could lay a longer list.
    engine::Random::global().seed(7);
    Modules::speedGame = 0.78f;
    terrain->ResetTerrain();
    EXPECT_EQ(Laid(20), first);
}

TEST_F(Alternatives, SavedChainComesBackWithItsAlternativesInPlace) {
    BuildWith(50);
    Laid(7);
    // Stand the rearmost segment just behind the hero, as after a crash.
    std::vector<std::string> before = ChainCodes();
    float rearZ = Z(0);
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::listCodeTerrain.empty(), false);
    // A new process: the track is built afresh and reset for the menu.
    for (const TerrainInformation* t : terrain->listShowTerrain) t->object().setActive(false);
    terrain->listShowTerrain.clear();
    engine::Random::global().seed(999);
    Modules::statusGame = StatusGame::menu;
    terrain->ResetTerrain();
    EXPECT_EQ(ChainCodes(), before);
    EXPECT_FLOAT_EQ(Z(0), rearZ);
    ExpectContiguous();
}

TEST_F(Alternatives, WrapBelowZeroPointsToTheLastCodes) {
    BuildWith(0);
    terrain->runCodeTerrain = 2;  // just wrapped: codes 10, 11, 0, 1 are visible
    // The rearmost code is four before the next one: 2 - 4 = -2, which wraps over the twelve codes
    // to 10. In the tutorial the wrap is over the first four codes only, giving 2.
    std::optional<TrackPoint> p = terrain->GetPointRunTerrain();
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->position, 12 + 2 - 4);
    Modules::gameGuide = "YES";
    p = terrain->GetPointRunTerrain();
    EXPECT_FLOAT_EQ(p->position, 2 - 4 + 4);
}

TEST_F(Alternatives, BonusSceneSavesNothingUseful) {
    Build({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"N"}}, {{"A", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}, {"E", "E"}},
          {0, 1}, {2});
    // The scene is switched by hand, without playing into the bonus. The answer is then the start
    // of scene 0 and not a place on the bonus road.
    terrain->indexScenesNow = 2;
    std::optional<TrackPoint> p = terrain->GetPointRunTerrain();
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->scene, 0);
    EXPECT_FLOAT_EQ(p->position, 0);
    EXPECT_FLOAT_EQ(p->z, 0);
}

class MenuSafety : public TrackFixture {};

TEST_F(MenuSafety, RearmostWithoutMenuSupportFallsBackToAnEarlierOne) {
    Build({{"A"}, {"B", 10, {}, 0, false}, {"C"}, {"D"}, {"E"}, {"N"}},
          {{"A", "C", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}});
    Modules::indexRunTerrain = 2;
    terrain->ResetTerrain();  // B C D E
    // The rearmost code is B at position 2, which does not support the menu, so the answer is the
    // C before it, at position 1 and z 0.
    std::optional<TrackPoint> p = terrain->GetPointRunTerrain();
    EXPECT_FLOAT_EQ(p->position, 1);
    EXPECT_FLOAT_EQ(p->z, 0);
    Modules::indexRunTerrain = 0;
    Modules::indexTypeTerrain = 0;
    // This Build replaces the fixture's pool and controller. B2 now stands at position 0 with
    // nothing before it to fall back on, so the position becomes -1, which UpdateIndexRunTerrain
    // must not store.
    Build({{"B2", 10, {}, 0, false}, {"C2"}}, {{"B2", "C2", "C2", "C2", "C2"}, {"C2", "C2", "C2", "C2", "C2"}});
    terrain->ResetTerrain();
    p = terrain->GetPointRunTerrain();
    EXPECT_FLOAT_EQ(p->position, -1);
    Modules::indexRunTerrain = 3;
    Modules::UpdateIndexRunTerrain();  // not menu-safe: the previous position stays
    EXPECT_EQ(Modules::indexRunTerrain, 3);
}

}  // namespace

namespace {

class BonusScene : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Build({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"N"}, {"K0"}, {"K1"}, {"K2"}, {"K3"}, {"K4"}, {"K5"}, {"K6"}, {"K7"}},
              {{"A", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}, {"K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7"}},
              {0, 1}, {2});
        terrain->numEditSpeed = 5;
        Modules::statusGame = StatusGame::play;
        terrain->ResetTerrain();
        // 0.9 differs from the starting speed of 0.78, so the later check can tell a restored
        // speed from a reset one. It has to be set before SetBonusScene, which brings the speed to
        // 0.
        Modules::speedGame = 0.9f;
        Modules::statusGame = StatusGame::bonusEffect;
        Modules::useBonus = true;
        terrain->SetBonusScene();
    }
};

TEST_F(BonusScene, LaysTheSceneInReverseThenRunsItForwardToItsEnd) {
    // The last code stands at the hero and earlier ones lie behind it, 10 units apart, so the
    // fifth, K3, is at -40. As the track moves, the scene is passed from its end back to its
    // start.
    EXPECT_EQ(ChainCodes(), (std::vector<std::string>{"K7", "K6", "K5", "K4", "K3"}));
    EXPECT_FLOAT_EQ(Z(0), 0);
    EXPECT_FLOAT_EQ(Z(4), -40);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0);
    ExpectContiguous();
    Frames(80);  // the chest delay: the track stands, then the speed builds up
    EXPECT_FLOAT_EQ(Z(0), 0);
    Frames(20);
    EXPECT_GT(Modules::speedGame, 0);
    bool flipped = false;
    for (int f = 0; f < 60 * 20 && !flipped; ++f) {
        world.advanceFrame(1.0 / 60);
        flipped = terrain->runFront == 1;
        if (!flipped) {
            EXPECT_FLOAT_EQ(Modules::scorePlayer, 0) << "no score while laid in reverse";
        }
        ExpectContiguous();
    }
    ASSERT_TRUE(flipped);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    ExpectContiguous();
    std::vector<std::string> codes = ChainCodes();
    EXPECT_EQ(codes.back(), "K" + std::to_string(codes.size() - 1)) << "forward from the code after the visible ones";
    // Forward each later code comes once, up to the last, and then the chain runs out in front of the hero.
    std::vector<std::string> laid;
    // At 5 x 0.9 = 4.5 units/s, eight segments of 10 units pass in about 18 s, so the 30 s limit
    // leaves room. The chain can become empty during a frame, hence the second check before the
    // tail is read.
    for (int f = 0; f < 60 * 30 && !terrain->listShowTerrain.empty(); ++f) {
        std::string tail = ChainCodes().back();
        world.advanceFrame(1.0 / 60);
        if (!terrain->listShowTerrain.empty() && ChainCodes().back() != tail) laid.push_back(ChainCodes().back());
    }
    std::vector<std::string> later;
    // If n segments are visible at the turn, they are K0 to K(n-1), so exactly Kn to K7 are still
    // to be laid.
    for (size_t k = codes.size(); k < 8; ++k) later.push_back("K" + std::to_string(k));
    EXPECT_EQ(laid, later);
    EXPECT_TRUE(terrain->listShowTerrain.empty()) << "the bonus road ends after its last code";
    float score = Modules::scorePlayer;
    Frames(60);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, score) << "nothing left to run on, nothing to score";
    EXPECT_EQ(terrain->oldIndexScenesNow, 0) << "the normal scene to come back to";
}

}  // namespace

namespace {

class ScoreToBeat : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        Build({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"N"}}, {{"A", "B", "C", "D", "E"}, {"N", "N", "N", "N", "N"}});
        panel = &world.createObject("PanelHighScoreNow");
        avatar = &panel->createChild("Avatar").addComponent<engine::Image>();
        // Two objects share the name TextHighScore: the child of the panel shows the rival's name,
        // the one outside it shows the points still missing.
        name = &panel->createChild("TextHighScore").addComponent<engine::Text>();
        gap = &world.createObject("TextHighScore").addComponent<engine::Text>();
        Modules::panelHighScoreNow = panel->handle();
        Modules::textHighScore = gap->object().handle();
        Modules::iconAvatarNull = "AvatarNull";
        Modules::statusGame = StatusGame::play;
        terrain->ResetTerrain();
    }
    engine::SceneObject* panel;
    engine::Image* avatar;
    engine::Text *name, *gap;
};

TEST_F(ScoreToBeat, ShowsTheGapThenTheNextRivalInCapitalsAndHidesAfterTheLast) {
    // The three lists run in parallel and are used up from the back. At 40.4 points the gap to 100
    // is 59.6, shown as 60. Passing 100 drops the last entry and makes 500 the next target;
    // passing 500 empties the list and hides the panel.
    Modules::fbHighScore = {500, 120};
    Modules::fbNameEnemy = {"zoe", "max"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Modules::totalScoreNow = 100;
    name->setText("ANNA");
    Modules::scorePlayer = 40.4f;
    world.advanceFrame(1e-6);
    EXPECT_EQ(gap->text(), "60");
    Modules::scorePlayer = 101;
    world.advanceFrame(1e-6);
    EXPECT_EQ(name->text(), "ZOE");  // the next-but-last entry
    EXPECT_EQ(avatar->sprite, "AvatarNull");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 500);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{500}));
    EXPECT_TRUE(panel->activeSelf());
    Modules::scorePlayer = 501;
    world.advanceFrame(1e-6);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Modules::fbHighScore.empty());
}

}  // namespace
