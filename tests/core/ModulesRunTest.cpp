#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ModulesFixture.h"
#include "core/Advertising.h"
#include "core/ItemButtonCode.h"
#include "core/ObstacleSweep.h"
#include "core/TrackPositionSource.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Global so that counters on different objects add to one map; TearDown empties it, or counts
// would run on into the next test.
std::map<std::string, int> gCalls;

// Stands in for every scene component the lifecycle talks to by operation name.
class CallCounter : public engine::ComponentOf<CallCounter> {
public:
    std::string_view typeName() const override { return "CallCounter"; }
    // The names must match the texts the lifecycle calls, because an operation is looked up by its
    // name and not by its C++ type.
    static void RegisterOperations(engine::Operations<CallCounter>& ops) {
        ops.add("CallStart", &CallCounter::CallStart);
        ops.add("ReStart", &CallCounter::ReStart);
        ops.add("ResetItemUse", &CallCounter::ResetItemUse);
    }
    // A page's counter sits on its "MainCamera" child, and that name is the same for each page, so
    // the parent's name is used as the key, for example "containOpenBox.CallStart".
    void CallStart() { ++gCalls[(object().parent() ? object().parent() : &object())->name() + ".CallStart"]; }
    void ReStart() { ++gCalls["ReStart"]; }
    void ResetItemUse() { ++gCalls["ResetItemUse"]; }
};

class CountingAds : public Advertising {
public:
    int interstitials = 0;
    void ShowMediationInterstitial() override { ++interstitials; }
};

class FixedTrack : public TrackPositionSource {
public:
    // Left empty it stands for a track that has no position to give.
    std::optional<TrackPoint> point;
    std::optional<TrackPoint> GetPointRunTerrain() override { return point; }
};

class RecordingSweep : public ObstacleSweep {
public:
    // Stays empty until a sweep is asked for, so a test can tell a missing call from a radius of
    // 0.
    std::optional<float> radius;
    void ClearAround(engine::Vec3, float r) override { radius = r; }
};

// Gives its code through the ItemButtonCode interface, so the lock code can recognise the button
// without knowing this class.
class HeadStartButton : public engine::ComponentOf<HeadStartButton>, public ItemButtonCode {
public:
    std::string code = "headStart";
    std::string_view typeName() const override { return "HeadStartButton"; }
    std::string_view ButtonCode() const override { return code; }
};

// A scene with the objects the lifecycle touches, each counting the
// operations it receives.
class ModulesRunTest : public ModulesFixture {
protected:
    // The base set-up loads the start-up values first, and the scene handles are put into the
    // record after that.
    void SetUp() override {
        ModulesFixture::SetUp();
        engine::ServiceSlot<Advertising>::install(&ads);
        engine::ServiceSlot<TrackPositionSource>::install(&track);
        engine::ServiceSlot<ObstacleSweep>::install(&sweep);
        Modules::containMainGame = page("containMainGame");
        Modules::containAchievement = page("containAchievement");
        Modules::containHighScore = page("containHighScore");
        Modules::containOpenBox = page("containOpenBox");
        Modules::mainCharacter = counter(world.createObject("Hero"));
        Modules::panelCrackGlass = world.createObject("Crack").handle();
        Modules::containButtonBuy = world.createObject("Buttons").handle();
        engine::SceneObject& x = world.createObject("XPoint");
        x.addComponent<engine::Text>();
        Modules::textXPointPlay = x.handle();
    }
    void TearDown() override {
        for (engine::Handle* h : {&Modules::containMainGame, &Modules::containAchievement, &Modules::containHighScore,
                                  &Modules::containOpenBox, &Modules::mainCharacter, &Modules::panelCrackGlass,
                                  &Modules::containButtonBuy, &Modules::textXPointPlay, &Modules::parReborn})
            *h = {};
        engine::ServiceSlot<Advertising>::install(nullptr);
        engine::ServiceSlot<TrackPositionSource>::install(nullptr);
        engine::ServiceSlot<ObstacleSweep>::install(nullptr);
        gCalls.clear();
        ModulesFixture::TearDown();
    }

    engine::Handle counter(engine::SceneObject& o) {
        o.addComponent<CallCounter>();
        return o.handle();
    }
    // A page starts hidden, so a page that is shown at the end was opened by the code under test.
    // Its counter goes on a "MainCamera" child, where the page's CallStart is expected.
    engine::Handle page(const char* name) {
        engine::SceneObject& root = world.createObject(name);
        counter(root.createChild("MainCamera"));
        root.setActive(false);
        return root.handle();
    }
    bool shown(engine::Handle h) { return Modules::Resolve(h)->activeSelf(); }
    // Builds the parts the lock code changes: an "IconLock" with a picture that is switched on or
    // off, and a child that is shown or hidden with it.
    engine::SceneObject& headStartButton() {
        engine::SceneObject& b = Modules::Resolve(Modules::containButtonBuy)->createChild("ButtonHeadStart");
        b.addComponent<HeadStartButton>();
        engine::SceneObject& lock = b.createChild("IconLock");
        lock.addComponent<engine::Image>();
        lock.createChild("Chain");
        return b;
    }

    engine::World world;
    CountingAds ads;
    FixedTrack track;
    RecordingSweep sweep;
};

// Four revives cost 1 + 2 + 4 + 8 = 15 of the 20 keys, which leaves the stored 5. After the reset
// the price is 1 again, so 4 keys remain.
TEST_F(ModulesRunTest, RevivePricesDoubleWithinARunAndStartAgainAfterAReset) {
    Modules::totalKey = 20;
    std::vector<int> paid;
    for (int i = 0; i < 4; ++i) {
        int before = Modules::totalKey;
        ASSERT_TRUE(Modules::HandleReborn());
        paid.push_back(before - Modules::totalKey);
    }
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 4, 8}));
    EXPECT_EQ(Stored("SaveKey"), "5");
    Modules::ResetGame();
    Modules::HandleReborn();
    EXPECT_EQ(Modules::totalKey, 4);
}

TEST_F(ModulesRunTest, TooFewKeysChangeNothingButAVideoReviveStillWorks) {
    Modules::totalKey = 3;
    // Two earlier revives make the price 4, one more than the 3 keys held.
    Modules::timeSaveMe = 2;
    Modules::statusGame = StatusGame::over;
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FALSE(store.has("SaveKey"));
    // This path takes no keys and checks none, but it still counts as a revive, so the next price
    // doubles from 4 to 8 and 7 keys are not enough.
    Modules::RebornInstance();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::timeSaveMe, 3);  // next key price 8
    Modules::totalKey = 7;
    EXPECT_FALSE(Modules::HandleReborn());
}

// Speed, score, coins, multiplier and boxes belong to the run and must survive, while the
// power-ups are switched off. The two fields set to 0 show that the revive writes their working
// values, 1 and 2, back.
TEST_F(ModulesRunTest, ReviveKeepsTheRunAndClearsPowerUps) {
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.2f;
    Modules::scorePlayer = 900;
    Modules::coinPlayer = 40;
    Modules::xPointPlayer = 4;
    Modules::totalMysteryBox = 1;
    Modules::useMagnet = Modules::useSkis = Modules::useBonus = true;
    Modules::speedAddMoreUse = 0;
    Modules::distanceEnemy = 0;
    engine::SceneObject& sparkle = world.createObject("ParReborn");
    auto& emitter = sparkle.addComponent<engine::ParticleEmitter>();
    // Without this the emitter could start by itself, and isPlaying would prove nothing about the
    // revive.
    emitter.playOnEnable = false;
    Modules::parReborn = sparkle.handle();
    Modules::RebornInstance();
    EXPECT_TRUE(emitter.isPlaying());
    EXPECT_EQ(Modules::speedGame, 1.2f);
    EXPECT_EQ(Modules::scorePlayer, 900);
    EXPECT_EQ(Modules::coinPlayer, 40);
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    EXPECT_FALSE(Modules::useMagnet || Modules::useSkis || Modules::useBonus);
    EXPECT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(shown(Modules::panelCrackGlass));
    EXPECT_EQ(gCalls["ReStart"], 1);
    EXPECT_EQ(gCalls["ResetItemUse"], 1);
    ASSERT_TRUE(sweep.radius);
    // With a speed of 1.2 this is 100 x 1.2, so the cleared area grows with the speed of the run.
    EXPECT_FLOAT_EQ(*sweep.radius, 120);  // rangeReborn x speedGame
}

TEST_F(ModulesRunTest, ResetGameRestoresTheRunState) {
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.5f;
    Modules::xPointPlayer = 2;
    Modules::timeSaveMe = 3;
    Modules::usePower = true;
    Modules::startViewOnline = true;
    Modules::gameGuide = "NO";
    headStartButton();
    Modules::ResetGame();
    // The child count below would still include the button if no frame were run first.
    world.advance(0.02);  // destroyed children go at the end of the frame
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_FALSE(Modules::usePower);
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(Modules::Resolve(Modules::containButtonBuy)->childCount(), 0u);
    EXPECT_EQ(Modules::Resolve(Modules::textXPointPlay)->getComponent<engine::Text>()->text(), "x1");
}

// With no handles to resolve, the reset has to pass over the buttons, the text and the crack panel
// and still read both goals.
TEST_F(ModulesRunTest, ResetGameWorksWithoutAnyScene) {
    for (engine::Handle* h : {&Modules::containButtonBuy, &Modules::textXPointPlay, &Modules::panelCrackGlass})
        *h = {};
    // Three missions make 2 the last valid item, the one the text below asks for.
    Modules::listMissions.resize(3);
    Modules::listChallenge = {{"R", {}}, {"U", {}}, {"N", {}}};
    Modules::dataMissionsUse = "a;b;2;20;0;500";
    Modules::dataChallengeUse = "a;b;RUN;1;100,200";
    Modules::ResetGame();
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 20);
    EXPECT_EQ(Modules::totalBonusMissions, 500);
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_GE(Modules::totalBonusChallenge, 100);
    // The upper end of the range is never drawn, so 200 itself would be wrong.
    EXPECT_LT(Modules::totalBonusChallenge, 200);
}

struct GameOverCase {
    float score;
    int boxes;
    // A pointer to the static field and not a copy of the handle: the table is built before SetUp
    // has created any page, so a copy would be empty.
    engine::Handle* expectedPage;
};
class GameOverRouting : public ModulesRunTest, public ::testing::WithParamInterface<GameOverCase> {};

// Whatever page opens, the 32 coins of the run are added to the 10 in the bank and saved as 42,
// and one advertisement is asked for.
TEST_P(GameOverRouting, OpensOnePageAndBanksTheRun) {
    Modules::totalScore = 500;
    Modules::totalCoin = 10;
    Modules::coinPlayer = 32;
    Modules::scorePlayer = GetParam().score;
    Modules::totalMysteryBox = GetParam().boxes;
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, 42);
    EXPECT_EQ(Stored("SaveCoin"), "42");
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_EQ(ads.interstitials, 1);
    // Compares addresses of the static fields, so exactly the page named by the case may be
    // showing.
    for (engine::Handle* page : {&Modules::containAchievement, &Modules::containHighScore, &Modules::containOpenBox})
        EXPECT_EQ(shown(*page), page == GetParam().expectedPage);
    EXPECT_FALSE(shown(Modules::containMainGame));
    // Comparing the whole map also rules out a second start and calls to other pages.
    EXPECT_EQ(gCalls, (std::map<std::string, int>{{Modules::Resolve(*GetParam().expectedPage)->name() + ".CallStart", 1}}));
}
// With both a new record and a box, the record page wins; the box page opens at once only when the
// score of 200 stays below the record of 500.
INSTANTIATE_TEST_SUITE_P(
    Pages, GameOverRouting,
    ::testing::Values(GameOverCase{500, 0, &Modules::containAchievement},  // equal to the record: no new record
                      GameOverCase{501, 1, &Modules::containHighScore},    // new record first, box after it
                      GameOverCase{200, 1, &Modules::containOpenBox}));

// The first game over equals the record and writes nothing; the second beats it and is stored
// rounded, 812.4 as "812".
TEST_F(ModulesRunTest, NewRecordIsSavedAndEqualScoreIsNot) {
    Modules::totalScore = 500;
    Modules::scorePlayer = 500;
    Modules::HandleGameOver();
    EXPECT_FALSE(store.has("SaveScore"));
    Modules::scorePlayer = 812.4f;
    Modules::HandleGameOver();
    EXPECT_EQ(Stored("SaveScore"), "812");
}

TEST_F(ModulesRunTest, InterstitialSpacing) {
    for (int i = 0; i < 3; ++i) Modules::CheckShowAds();
    EXPECT_EQ(ads.interstitials, 3);  // the default spacing asks every time
    ads.interstitials = 0;
    Modules::timeShowInterstitial = 4;
    for (int i = 0; i < 6; ++i) Modules::CheckShowAds();
    // Six calls give two advertisements and the counter ends at 0, so a spacing of 4 works out as
    // every third call and not every fourth.
    EXPECT_EQ(ads.interstitials, 2);
    EXPECT_EQ(Modules::runTimeShowInterstitial, 0);
}

TEST_F(ModulesRunTest, TrackPositionIsSavedOnlyWhenItIsUsable) {
    // An index of -1 marks a position that cannot be used, and saving it would replace a good one
    // from before.
    track.point = TrackPoint{1, -1, 0, 0, ""};
    Modules::UpdateIndexRunTerrain();
    EXPECT_FALSE(store.has("SaveIndexRunTerrain"));
    // The index is stored as a whole number, 6.4 as 6, and the two points in thousandths: 12.5 as
    // 12500 and -0.25 as -250.
    track.point = TrackPoint{1.0f, 6.4f, 12.5f, -0.25f, "A;B"};
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 6);
    EXPECT_EQ(Stored("SaveIndexTypeTerrain"), "1");
    EXPECT_EQ(Stored("SavePointRunTerrain"), "12500");
    EXPECT_EQ(Stored("SavePointHeroTerrain"), "-250");
    EXPECT_EQ(Stored("SaveCodeRunTerrain"), "A;B");
}

TEST_F(ModulesRunTest, HoverbikeLockFollowsThePermission) {
    engine::SceneObject& button = headStartButton();
    engine::SceneObject& lock = *button.findChild("IconLock");
    auto* picture = lock.getComponent<engine::Image>();
    // Switched off by hand as a marker: if the next call touched the buttons although nothing
    // changed, the picture's state could give it away.
    picture->setEnabled(false);
    Modules::SetAllowHoverbike(true);  // already true: the buttons are not touched
    EXPECT_FALSE(picture->enabled());
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(picture->enabled());
    EXPECT_FALSE(Modules::allowUseHoverbike);
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(picture->enabled());
    // The lock's child is hidden together with the picture; the picture alone would leave the
    // chain on the button.
    EXPECT_FALSE(lock.child(0)->activeSelf());
}
}  // namespace
