/*
 * Drives the real HeroPickups component on a bare hero and checks what pickups, their timers and
 * their endings do to the run. A pickup enters through RunFunctionItem or a trigger contact, then
 * sets flags in Modules, hangs a model on the hero's hand, opens a timer bar and calls the hero's
 * movement, which here only records the calls. Many effects, such as a bar closing, show only
 * after the world has advanced, so the tests step time before checking them. Modules is static and
 * outlives each test's world, so the fixture fills it before a test and clears its handles
 * afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../core/ModulesFixture.h"
#include "core/ItemAddHero.h"
#include "core/PanelShowUseItem.h"
#include "hero/HeroMoves.h"
#include "hero/HeroPickups.h"
#include "hero/SkisController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/ItemInformation.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/UiAnimators.h"

namespace {

// The hero's movement, recording what the power-ups ask of it.
class FakeMoves : public engine::ComponentOf<FakeMoves>, public HeroMoves {
public:
    std::string_view typeName() const override { return "FakeMoves"; }
    void JumpHero() override { ++calls["JumpHero"]; }
    void SetLane(int lane) override { this->lane = lane; }
    void SetCatchWidth(float factor) override { catchWidth = factor; }
    void DropInto(float, float) override { ++calls["DropInto"]; }
    void PowerUpAnimation(TypeItems, bool) override { ++calls["PowerUpAnimation"]; }
    // Reading a name that was never called adds it with a count of 0, so a test can compare
    // against 0 without looking it up first.
    std::map<std::string, int> calls;
    // Lanes run from -1 to 1, so 99 shows that SetLane was never called.
    int lane = 99;
    float catchWidth = 1;
};

// The hero has no body, controller or ground: a test that needs the hero in the air or on the
// bonus track sets the flags and status itself.
class PowerUps : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.addSystem<engine::PhysicsWorld>();
        engine::SceneObject& h = world.createObject("Hero");
        // Hand sits two levels down, so attaching a model has to search the whole tree and not
        // just the hero's own children.
        h.createChild("Body").createChild("Hand");
        moves = &h.addComponent<FakeMoves>();
        pickups = &h.addComponent<HeroPickups>();
        Modules::mainCharacter = h.handle();
        Modules::containMesItems = world.createObject("Bars").handle();
        // One template serves both sides of the screen, because the tests look bars up by kind and
        // not by where they are shown.
        Modules::panelShowEatItemsLeft = Modules::panelShowEatItemsRight = Inactive("Bar").handle();
        // Templates have other names than the worn models, ShoeTemplate against ShoeLeft for
        // example, so a search for a worn model cannot match a template.
        Modules::itemShoeLeft = Model("ShoeTemplate");
        Modules::itemShoeRight = Model("ShoeTemplate");
        Modules::itemMagnet = Model("MagnetTemplate");
        Modules::itemRocket = Model("RocketTemplate");
        Modules::itemCable = Model("CableTemplate");
        engine::Handle skis = Model("SkisTemplate");
        Modules::Resolve(skis)->addComponent<SkisController>().idSkis = "001";
        Modules::listSkisUse = {skis};
        Modules::textXPointPlay = Labelled("XPoint");
        Modules::textCoinPlay = Labelled("Coins");
        Modules::listIconItem = {"IconSkis", "IconShoe", "IconMagnet", "IconRocket", "IconX", "IconCable"};
        Modules::gameGuide = "NO";
        Modules::codeHeroUse = "007";  // models fit by body type, whatever the character
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override {
        // These handles point into this test's world, which goes away with the fixture. Left set,
        // they would carry over into the next test. A handle newly set in SetUp belongs in this
        // list too.
        for (engine::Handle* h : {&Modules::mainCharacter, &Modules::containMesItems, &Modules::panelShowEatItemsLeft,
                                  &Modules::panelShowEatItemsRight, &Modules::itemShoeLeft, &Modules::itemShoeRight,
                                  &Modules::itemMagnet, &Modules::itemRocket, &Modules::itemCable,
                                  &Modules::textXPointPlay, &Modules::textCoinPlay})
            *h = {};
        Modules::listSkisUse.clear();
        ModulesFixture::TearDown();
    }
    engine::SceneObject& Inactive(const char* name) {
        engine::SceneObject& o = world.createObject(name);
        o.setActive(false);
        return o;
    }
    // The single entry hangs the model on the child named Hand at its natural size. ModelCount
    // looks under the same name, so the two must change together.
    engine::Handle Model(const char* name) {
        engine::SceneObject& o = Inactive(name);
        o.addComponent<ItemAddHero>().setupItem = {{"N01", "Hand", {}, {}, {1, 1, 1}}};
        return o.handle();
    }
    engine::Handle Labelled(const char* name) {
        engine::SceneObject& o = world.createObject(name);
        o.addComponent<engine::Text>();
        return o.handle();
    }
    bool Wears(const char* model) const { return Modules::GetChildGameObject(&pickups->object(), model) != nullptr; }
    // Counts only the direct children of Hand, which lets a test see a model attached twice. Wears
    // would answer true for one or two alike.
    int ModelCount(const char* model) const {
        int n = 0;
        engine::SceneObject* hand = pickups->object().findDescendant("Hand");
        for (size_t i = 0; i < hand->childCount(); ++i) n += hand->child(i)->name() == model;
        return n;
    }
    // Finds the running bar of a kind, or null. Bars waiting to be destroyed or already run out
    // are passed over, since they can still hang under the container after their power-up has
    // ended.
    PanelShowUseItem* Bar(TypeItems kind) const {
        engine::SceneObject* bars = Modules::Resolve(Modules::containMesItems);
        for (size_t i = 0; i < bars->childCount(); ++i)
            if (auto* b = bars->child(i)->getComponent<PanelShowUseItem>();
                b && !b->object().destroyPending() && b->codeItemNow == kind && b->runTimeCool < b->totalTime)
                return b;
        return nullptr;
    }
    std::string XPointText() const { return Modules::Resolve(Modules::textXPointPlay)->getComponent<engine::Text>()->text(); }

    engine::World world;
    FakeMoves* moves = nullptr;
    HeroPickups* pickups = nullptr;
};

// The pointers lead to the Modules statics themselves, so one loop can set a level, trigger the
// pickup and read the flag for every kind.
struct PowerUpCase {
    TypeItems kind;
    bool* flag;
    const char* model;  // null: none
    int* level;
    // Shortest time in x and longest in y, in seconds, before the level's extra time is added.
    engine::Vec2* range;
};

TEST_F(PowerUps, EachPowerUpSetsItsFlagModelAndABarLengthenedByItsLevel) {
    using M = Modules;
    // All rows share one hero, and the hoverbike ends the jetpack, so each row's flag and model
    // are checked before the next pickup is taken.
    const std::vector<PowerUpCase> cases{
        {TypeItems::sneaker, &M::usePower, "ShoeLeft", &M::levelUpgradePower, &M::timeUsePower},
        {TypeItems::magnet, &M::useMagnet, "Magnet", &M::levelUpgradeMagnet, &M::timeUseMagnet},
        {TypeItems::xpoint, &M::useXPoint, nullptr, &M::levelUpgradeXPoint, &M::timeUseXPoint},
        {TypeItems::jetpack, &M::useRocket, "Rocket", &M::levelUpgradeRocket, &M::timeUseRocket},
        {TypeItems::hoverbike, &M::useCable, "Cable", &M::levelUpgradeCable, &M::timeUseCable},
    };
    // A fixed seed draws the same levels on every run, so a failure can be repeated.
    engine::Random levels(2024);
    for (const PowerUpCase& c : cases) {
        *c.level = levels.range(0, M::maxLevelItem + 1);
        pickups->RunFunctionItem(c.kind, 0.4f, false);
        EXPECT_TRUE(*c.flag);
        if (c.model) {
            EXPECT_EQ(ModelCount(c.model), 1);
        }
        PanelShowUseItem* bar = Bar(c.kind);
        ASSERT_NE(bar, nullptr);
        float extra = M::timeAddPerLevel * static_cast<float>(*c.level);
        // The length is drawn at random from the range, so only its limits can be checked. The
        // level's extra seconds move both limits, and the sum is rounded to whole seconds before
        // it is turned into bar time.
        EXPECT_GE(bar->totalTime, M::SecondsToTimePerFrame(static_cast<int>(std::nearbyint(c.range->x + extra))));
        EXPECT_LE(bar->totalTime, M::SecondsToTimePerFrame(static_cast<int>(std::nearbyint(c.range->y + extra))));
    }
    // A second magnet restarts its bar and attaches no second model.
    pickups->RunFunctionItem(TypeItems::magnet, 0, false);
    EXPECT_EQ(ModelCount("Magnet"), 1);
}

// The second argument picks the lane: 1.6 gives lane 1, -0.4 gives 0, and -3 gives -1, so far
// values stop at the outer lanes.
TEST_F(PowerUps, FlightsLiftTheHeroIntoThePickupsLaneAndGiveWayToEachOther) {
    pickups->RunFunctionItem(TypeItems::jetpack, 1.6f, false);
    EXPECT_EQ(moves->lane, 1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    EXPECT_EQ(moves->catchWidth, 2);
    EXPECT_EQ(moves->calls["JumpHero"], 1);
    pickups->RunFunctionItem(TypeItems::hoverbike, -0.4f, false);
    EXPECT_EQ(moves->lane, 0);
    // The flag and the model go within the call itself, while the bar is only looked for after a
    // step of time.
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FALSE(Wears("Rocket"));
    EXPECT_TRUE(Modules::useCable);
    world.advance(0.1);
    EXPECT_EQ(Bar(TypeItems::jetpack), nullptr);  // closed with the jetpack
    // The trampoline ends the hoverbike, and with it the flying effect, its own gentler one included.
    pickups->RunFunctionItem(TypeItems::trampoline, -3, false);
    EXPECT_EQ(moves->lane, -1);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_FALSE(Wears("Cable"));
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(moves->catchWidth, 1);
    pickups->RemoveJumperItem(true);
    // On foot the trampoline has its flying effect.
    pickups->RunFunctionItem(TypeItems::trampoline, 0, false);
    // The trampoline's own effect is 1.5, gentler than the 2.0 of the jetpack. Removing it must
    // restore both the speed and the catch width to 1.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
    EXPECT_EQ(moves->catchWidth, 2);
    pickups->RemoveJumperItem(true);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(moves->catchWidth, 1);
}

TEST_F(PowerUps, OtherBarsPauseInFlightButTheJetpackBarCounts) {
    // The magnet comes first and no time passes before the jetpack, so its bar must still read
    // exactly 0 after half a second of flight.
    pickups->RunFunctionItem(TypeItems::magnet, 0, false);
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    world.advance(0.5);
    EXPECT_EQ(Bar(TypeItems::magnet)->runTimeCool, 0);
    EXPECT_GT(Bar(TypeItems::jetpack)->runTimeCool, 0);
    pickups->RemoveRocketItem(true);  // the landing
    world.advance(0.5);
    EXPECT_GT(Bar(TypeItems::magnet)->runTimeCool, 0);
}

// The total points at the Modules counter that the pickup raises; owned is written there first,
// and expected is what must be left afterwards.
struct StockCase {
    TypeItems kind;
    int* total;
    int owned, expected;
};

TEST_F(PowerUps, StockPickupsCountUpToTheirCaps) {
    using M = Modules;
    // The shown caps are 9999 hoverboards, 10 head starts and 7 score boosters. A row at its cap
    // must stay put, and hoverboards and boosters also have a row below it. Coins come last, from
    // 9 to 10, which is the text checked after the loop.
    const std::vector<StockCase> cases{
        {TypeItems::key, &M::totalKey, 3, 4},
        {TypeItems::hoverboard, &M::totalSkis, 9999, 9999},
        {TypeItems::hoverboard, &M::totalSkis, 2, 3},
        {TypeItems::headStart, &M::totalHeadStart, 10, 10},
        {TypeItems::scoreBooster, &M::totalScoreBooster, 7, 7},
        {TypeItems::scoreBooster, &M::totalScoreBooster, 1, 2},
        {TypeItems::mysteryBox, &M::totalMysteryBox, 41, 42},
        {TypeItems::coin, &M::coinPlayer, 9, 10},
    };
    for (const StockCase& c : cases) {
        *c.total = c.owned;
        pickups->RunFunctionItem(c.kind, 0, false);
        EXPECT_EQ(*c.total, c.expected) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(Modules::Resolve(Modules::textCoinPlay)->getComponent<engine::Text>()->text(), "10");
}

// From 3, the first multiplier gives 6 and the second changes nothing. The booster makes it 7, and
// the end takes back the 3 that the doubling added, leaving 4. Halving 7 instead would lose part
// of the booster's point.
TEST_F(PowerUps, TheMultiplierDoublesOnceAndABoughtBoosterAddsOneForTheRun) {
    Modules::xPointPlayer = 3;
    pickups->RunFunctionItem(TypeItems::xpoint, 0, false);
    pickups->RunFunctionItem(TypeItems::xpoint, 0, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    // True as the last argument uses the booster for this run, where false, as in the stock test,
    // would add it to the stock.
    pickups->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    EXPECT_EQ(Modules::xPointPlayer, 7);
    // The label catches up over time while the multiplier goes up, but shows the lower value at
    // once when the bonus is removed.
    world.advance(0.4);
    EXPECT_EQ(XPointText(), "x7");
    pickups->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 4);
    EXPECT_EQ(XPointText(), "x4");
    pickups->RemoveXPointItem();  // already over: nothing more comes off
    EXPECT_EQ(Modules::xPointPlayer, 4);
}

// With no stock the tap does nothing. With one board, the tap spends it, saves the new total and
// puts the rider's model and bar up together.
TEST_F(PowerUps, DoubleTapRidesAHoverboardFromStock) {
    Modules::totalSkis = 0;
    pickups->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    Modules::totalSkis = 1;
    pickups->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 0);
    EXPECT_EQ(Stored("SaveSkis"), "0") << "the stock is saved as it is used";
    EXPECT_TRUE(Wears("Skis"));
    ASSERT_NE(Bar(TypeItems::hoverboard), nullptr);
    pickups->RemoveSkisItem(true);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(Wears("Skis"));
}

TEST_F(PowerUps, NoHoverboardWhileFlyingOrOnTheBonusRoad) {
    Modules::totalSkis = 5;
    // Each flag is raised alone and lowered again, so every one of them is shown to block by
    // itself, without spending a board from the stock.
    for (bool* blocker : {&Modules::useRocket, &Modules::useJumper, &Modules::useCable, &Modules::useBonus}) {
        *blocker = true;
        pickups->UseSkis();
        EXPECT_FALSE(Modules::useSkis);
        *blocker = false;
    }
    EXPECT_EQ(Modules::totalSkis, 5);
}

// The first tap only moves the tutorial from step 4 to 5 and rides nothing. With no head starts in
// stock the tutorial ends there, and with 2 it stays on.
TEST_F(PowerUps, TheTutorialsHoverboardStepTakesTheFirstDoubleTap) {
    for (int headStarts : {0, 2}) {
        Modules::gameGuide = "YES";
        Modules::stepGuide = 4;
        Modules::totalHeadStart = headStarts;
        Modules::totalSkis = 3;
        Modules::useSkis = false;
        pickups->UseSkis();
        EXPECT_FALSE(Modules::useSkis) << headStarts;
        EXPECT_EQ(Modules::stepGuide, 5);
        EXPECT_EQ(Modules::gameGuide, headStarts == 0 ? "NO" : "YES");
        pickups->UseSkis();  // the next tap rides
        EXPECT_TRUE(Modules::useSkis) << headStarts;
        // Takes the model off as well as the flag, so the second pass starts with a hero on foot.
        pickups->RemoveSkisItem(false);
    }
}

TEST_F(PowerUps, TheBonusRoadEndsEveryPowerUpAndItsBoxPaysOneOfFourRewards) {
    pickups->RunFunctionItem(TypeItems::magnet, 0, false);
    pickups->RunFunctionItem(TypeItems::sneaker, 0, false);
    pickups->RunFunctionItem(TypeItems::roadBonus, 0.2f, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_FALSE(Modules::useMagnet || Modules::usePower);
    EXPECT_FALSE(Wears("Magnet") || Wears("ShoeLeft"));
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_EQ(moves->calls["JumpHero"], 1);
    // Nothing here runs the lift, so the status is set by hand; the reward box is opened as if the
    // hero had arrived.
    Modules::statusGame = StatusGame::play;  // on the bonus track
    // Seeding right before the box makes the reward drawn the same on every run, though the check
    // below accepts whichever of the four it is.
    engine::Random::global().seed(5);
    int keys = Modules::totalKey, skis = Modules::totalSkis;
    int heads = Modules::totalHeadStart, boosters = Modules::totalScoreBooster;
    pickups->RunFunctionItem(TypeItems::boxBonus, 0, false);
    // Each comparison counts as 0 or 1, so a sum of 1 means exactly one stock grew by its full
    // reward. None paid, or two paid, would both fail.
    int rewards = (Modules::totalKey == keys + 15) + (Modules::totalSkis == skis + 15) +
                  (Modules::totalHeadStart == heads + 10) + (Modules::totalScoreBooster == boosters + 7);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    pickups->SetDownBonusRoad(1);  // a second end while leaving is ignored
    world.advance(0.2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    // One drop, even though the box and the extra call both asked to leave the bonus road.
    EXPECT_EQ(moves->calls["DropInto"], 1);
}

TEST_F(PowerUps, WithoutAnOverlayToWaitForTheLiftLaysTheBonusRoadAtOnce) {
    pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
    // The first call at the top hides the old scenery and holds the hero at the bonus height. Play
    // resumes only on a later call, once startBonusRoad says the track is there, so calling it
    // repeatedly while waiting is expected.
    pickups->BonusRoadAtTop();
    EXPECT_TRUE(pickups->hideMeshBonus);
    EXPECT_FLOAT_EQ(pickups->transform().position().y, moves->JumpBonusHeight());
    Modules::startBonusRoad = true;  // the bonus track is in place
    pickups->BonusRoadAtTop();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(pickups->hideMeshBonus);
}

// Steps the world a frame at a time, as the game does, so the overlay's animator moves on.
void StepFrames(engine::World& world, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) world.advance(1.0 / 30);
}

TEST_F(PowerUps, TheBonusRoadIsLaidAndLeftOnlyBehindTheCoveringOverlay) {
    // The fixture has no animation system, and without one the overlay's animator would not move
    // and the screen would not become covered.
    world.addSystem<engine::AnimationSystem>();
    engine::SceneObject& overlay = Inactive("PanelBGEffectBonus");
    overlay.createChild("CurtainTop");
    overlay.createChild("CurtainBottom");
    overlay.addComponent<DeactiveMessageBox>();
    overlay.addComponent<engine::Animator>().setController(content::LoadUiAnimator("bonusOverlay.json"));
    Modules::panelBGEffectBonus = overlay.handle();
    pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
    overlay.setActive(true);  // the lift opens it
    overlay.getComponent<engine::Animator>()->setTrigger("TriOpen");
    // Asked too early, the call changes nothing and has to be made again. Half a second later the
    // curtains cover the screen and the same call goes through.
    pickups->BonusRoadAtTop();
    EXPECT_FALSE(pickups->hideMeshBonus) << "the screen is not covered yet";
    StepFrames(world, 0.5);
    pickups->BonusRoadAtTop();
    EXPECT_TRUE(pickups->hideMeshBonus);
    StepFrames(world, 0.5);
    EXPECT_FALSE(overlay.activeSelf()) << "a closed overlay lets the track run again";

    Modules::statusGame = StatusGame::play;  // on the bonus track
    pickups->SetDownBonusRoad(0);
    // Leaving waits for the overlay too: after 0.15 s the status has not changed and the hero has
    // not been dropped. Both happen once the curtains have closed.
    StepFrames(world, 0.15);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect) << "still leaving while the curtains close in";
    EXPECT_EQ(moves->calls["DropInto"], 0);
    StepFrames(world, 0.5);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(moves->calls["DropInto"], 1);
    StepFrames(world, 0.5);
    EXPECT_FALSE(overlay.activeSelf());
    // TearDown's list does not hold this handle, so the test clears it itself.
    Modules::panelBGEffectBonus = {};
}

// The box looks at useBonus, which is off here, so neither the reward nor the change of status may
// happen.
TEST_F(PowerUps, ABonusBoxOffTheBonusRoadGivesNothing) {
    int keys = Modules::totalKey;
    pickups->RunFunctionItem(TypeItems::boxBonus, 0, false);
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PowerUps, TheBalloonEndsFlightsAndFliesToANewScene) {
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    pickups->RunFunctionItem(TypeItems::balloon, 2.1f, false);
    // One frame is enough for the flight to the new scene to begin. The speed of 1 afterwards
    // shows that the jetpack's 2 was taken back and not left running.
    world.advance(1.0 / 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FALSE(Wears("Rocket"));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(moves->lane, 1);
}

TEST_F(PowerUps, ReviveTakesOffEveryModelAndTheMultiplierBonus) {
    Modules::xPointPlayer = 2;
    pickups->RunFunctionItem(TypeItems::xpoint, 0, false);
    pickups->RunFunctionItem(TypeItems::magnet, 0, false);
    pickups->RunFunctionItem(TypeItems::sneaker, 0, false);
    // The reset is reached by its name as a message, so renaming the handler would break it
    // without a compile error.
    pickups->object().sendMessage("ResetItemUse");
    // A frame passes before looking for the models, because destroyed objects may stay in the tree
    // until then. The multiplier goes from 2 to 4 and back to 2.
    world.advance(1.0 / 60);
    EXPECT_FALSE(Wears("Magnet") || Wears("ShoeLeft") || Wears("ShoeRight"));
    EXPECT_EQ(Modules::xPointPlayer, 2);
}

// The same coin is touched three times: after the run is over, while its mesh is hidden, and when
// both conditions are met. Only the last touch may count, and the first two must leave the coin
// able to be taken.
TEST_F(PowerUps, TouchedPickupsAreCollectedOnlyInPlay) {
    engine::SceneObject& coin = world.createObject("Coin");
    auto& trigger = coin.addComponent<engine::BoxCollider>();
    coin.addComponent<ItemInformation>().typeItem = TypeItems::coin;
    engine::SceneObject& mesh = coin.createChild("Mesh");
    Modules::statusGame = StatusGame::over;
    pickups->onTriggerEnter(trigger);
    EXPECT_EQ(Modules::coinPlayer, 0);
    Modules::statusGame = StatusGame::play;
    mesh.setActive(false);  // not yet revealed
    pickups->onTriggerEnter(trigger);
    EXPECT_EQ(Modules::coinPlayer, 0);
    mesh.setActive(true);
    pickups->onTriggerEnter(trigger);
    EXPECT_EQ(Modules::coinPlayer, 1);
    // The coin is switched off and not destroyed by the pickup itself, so the reference here is
    // still valid.
    EXPECT_FALSE(coin.activeSelf());
}

// One object plays both ends of the tunnel by changing its type. Unlike a coin it stays active
// after the touch, as it is a marker and not something to collect.
TEST_F(PowerUps, TunnelPickupsLockTheHoverbike) {
    engine::SceneObject& entry = world.createObject("TunnelIn");
    auto& trigger = entry.addComponent<engine::BoxCollider>();
    auto& item = entry.addComponent<ItemInformation>();
    item.typeItem = TypeItems::startTunner;
    pickups->onTriggerEnter(trigger);
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(entry.activeSelf());
    item.typeItem = TypeItems::endTunner;
    pickups->onTriggerEnter(trigger);
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

struct CeilingCase {
    const char* name;
    const char* layer;  // null: no ceiling
    bool allowedAfter;
};

TEST_F(PowerUps, CeilingsLockTheHoverbikeWithinHalfASecond) {
    // Layers are shared by the whole program, so another test may have defined this one already; a
    // negative index means it is still unknown.
    if (engine::Layers::index("Vexa-Barrier") < 0) engine::Layers::define(12, "Vexa-Barrier");
    const std::vector<CeilingCase> cases{
        {"under a bridge", "Vexa-Barrier", false},
        {"under plain scenery", "Default", false},  // no change: still locked from the bridge
        {"under open sky", nullptr, true},
    };
    engine::SceneObject* ceiling = nullptr;
    // The lock carries over from row to row: plain scenery expects false only because the bridge
    // came before it. Changing the order of the rows changes what they should expect.
    for (const CeilingCase& c : cases) {
        if (ceiling) ceiling->destroy();
        ceiling = nullptr;
        if (c.layer) {
            ceiling = &world.createObject("Ceiling");
            // The box is 1 high and centred at 8, so its underside is at 7.5, straight above the
            // hero at the origin.
            ceiling->transform().setPosition({0, 8, 0});
            ceiling->addComponent<engine::BoxCollider>().setSize({4, 1, 4});
            ceiling->setLayer(engine::Layers::index(c.layer));
        }
        // A little more than the half second between checks, so at least one check sees the new
        // ceiling.
        world.advance(0.6);
        EXPECT_EQ(Modules::allowUseHoverbike, c.allowedAfter) << c.name;
    }
}

}  // namespace

// The gate belongs to a pooled segment that shows it again later: after the
// gate shot it must go back there, not be destroyed under the segment's list.
class GateTakenFromAPooledSegment : public PowerUps {};

TEST_F(GateTakenFromAPooledSegment, ReturnsHiddenToItsSegmentAfterTheShot) {
    engine::SceneObject& segment = world.createObject("Segment");
    engine::SceneObject& gate = segment.createChild("Gate");
    auto& trigger = gate.addComponent<engine::BoxCollider>();
    auto& item = gate.addComponent<ItemInformation>();
    item.typeItem = TypeItems::nextGate;
    // The gate's target is a child of the same segment, so the segment has to outlive the shot.
    item.pointFllow = &segment.createChild("GateTarget");
    gate.createChild("Mesh");
    // A handle can be looked up again after the shot and gives null if the gate was destroyed,
    // where a plain reference would be left dangling.
    engine::Handle kept = gate.handle();
    pickups->onTriggerEnter(trigger);
    EXPECT_EQ(gate.parent(), nullptr) << "detached for the shot";
    // Long enough for the shot to finish and hand the gate back to its segment, hidden.
    world.advance(2.1);
    engine::SceneObject* back = world.resolve(kept);
    ASSERT_NE(back, nullptr) << "still alive for the segment's next showing";
    EXPECT_EQ(back->parent(), &segment);
    EXPECT_FALSE(back->activeSelf());
}
