/*
 * Runs an EnemyController against a fake hero and checks its path, distance, sounds and clips. The
 * chaser finds the hero through Modules::mainCharacter, while game state and distance come from
 * static Modules fields, which a test changes before it lets time pass. The path tests call
 * fixedUpdate directly, so their number of steps is exact; the others use world.advance. Heard(),
 * Shown() and Hidden() read the outcome from the audio source and the two body parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../core/ModulesFixture.h"
#include "hero/ChasedHero.h"
#include "hero/EnemyController.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"

namespace {

// Implements the ChasedHero interface with plain fields, so a test can set the status and the
// earlier lane's point directly.
class FakeHero : public engine::ComponentOf<FakeHero>, public ChasedHero {
public:
    std::string_view typeName() const override { return "FakeHero"; }
    StatusHero GetStatusHero() const override { return statusHero; }
    engine::Vec3 GetOldPointBefore() const override { return oldPointBefore; }
    StatusHero statusHero = StatusHero::run;
    engine::Vec3 oldPointBefore{};
};

class Chaser : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        engine::SceneObject& h = world.createObject("Hero");
        hero = &h.addComponent<FakeHero>();
        Modules::mainCharacter = h.handle();
        engine::SceneObject& c = world.createObject("Police");
        // Shown() and Hidden() reach the parts by index, so Body and Hat must stay children 0 and
        // 1.
        c.createChild("Body");
        c.createChild("Hat");
        auto& animation = c.addComponent<engine::Animation>();
        for (const char* name : {"enemyRun", "enemyJump", "enemyFall", "enemyStan", "enemyAttack", "enemyIdleStart"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            animation.addClip(clip);
        }
        chaser = &c.addComponent<EnemyController>();
        chaser->pointZNear = -3;
        chaser->pointZFar = -9;
        engine::SceneObject& player = world.createObject("Player");
        sound = &player.addComponent<engine::AudioSource>();
        Modules::audioSource = {player.handle()};
        Modules::audioPoNear = Clip("audioPoNear");
        Modules::audioPoFar = Clip("audioPoFar");
        world.advance(1.0 / 60);
        Modules::statusGame = StatusGame::play;
        world.advance(1.0 / 60);  // the run's start restarts the chaser
    }
    void TearDown() override {
        Modules::mainCharacter = {};
        Modules::audioSource.clear();
        Modules::audioPoNear = Modules::audioPoFar = nullptr;
        ModulesFixture::TearDown();
    }
    static engine::ClipRef Clip(const char* name) {
        // 800 mono samples at 8000 Hz make 0.1 s of silence.
        return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<int16_t>(800));
    }
    bool Shown() const { return chaser->object().child(0)->activeSelf() && chaser->object().child(1)->activeSelf(); }
    // Not the opposite of Shown(): with one part visible both are false, which is why the distance
    // test asks for the one it expects.
    bool Hidden() const { return !chaser->object().child(0)->activeSelf() && !chaser->object().child(1)->activeSelf(); }
    // Reads the clip set on the source, not whether it still plays, so a short sound can be
    // checked long after it began.
    std::string Heard() const { return sound->clip ? sound->clip->name() : ""; }

    engine::World world;
    FakeHero* hero = nullptr;
    EnemyController* chaser = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(Chaser, FollowsTheHerosPathTenStepsLate) {
    chaser->ReStart(false);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyRun");
    engine::Vec3 start = chaser->pointNewEnemy;
    for (int step = 0; step < 20; ++step) {
        hero->transform().setPosition({0.1f * static_cast<float>(step), 0.5f * static_cast<float>(step), 0});
        hero->statusHero = step == 3 ? StatusHero::jump : StatusHero::run;
        chaser->fixedUpdate(1.0f / 50);
        // Until timeDelayFollow steps are stored the chaser keeps its x. With a delay of 10, step
        // 9 replays step 0, and step 12 replays step 3, the jump, at x 0.3 and y 1.5 less
        // detalPoint; after 20 steps 9 remain queued.
        if (step < chaser->timeDelayFollow - 1) {
            EXPECT_EQ(chaser->pointNewEnemy.x, start.x) << "step " << step;
            continue;
        }
        int replayed = step - (chaser->timeDelayFollow - 1);
        EXPECT_NEAR(chaser->pointNewEnemy.x, 0.1f * static_cast<float>(replayed) - chaser->detalPoint.x, 1e-4);
        EXPECT_NEAR(chaser->pointNewEnemy.y, 0.5f * static_cast<float>(replayed) - chaser->detalPoint.y, 1e-4);
        EXPECT_EQ(chaser->mesRunAniNow, replayed == 3 ? StatusHero::jump : StatusHero::run) << "step " << step;
    }
    EXPECT_EQ(chaser->stepHero.size(), static_cast<size_t>(chaser->timeDelayFollow - 1));
}

TEST_F(Chaser, AfterTheCrashItHeadsForTheLaneTheHeroLeft) {
    chaser->ReStart(false);
    hero->oldPointBefore = {-2, 0, 0};
    hero->transform().setPosition({1, 0, 0});
    // Set before the first step, so the point replayed at the end is the lane the hero left (-2)
    // and not where it now stands (1).
    Modules::statusGame = StatusGame::over;
    for (int i = 0; i < chaser->timeDelayFollow; ++i) chaser->fixedUpdate(1.0f / 50);
    EXPECT_NEAR(chaser->pointNewEnemy.x, -2 - chaser->detalPoint.x, 1e-4);
}

// The from and to values go into Modules::distanceEnemy: 0 is caught, 1 near at z -3, 2 far at z
// -9.
struct DistanceCase {
    const char* name;
    int from, to;
    bool onBonusRoad;
    const char* sound;
    bool shownAfter;
    float zAfter;
};

TEST_F(Chaser, CloseInAndFallBackWithTheirSounds) {
    const std::vector<DistanceCase> cases{
        {"a stumble brings it near", 2, 1, false, "audioPoNear", true, -3},
        {"it falls back and hides", 1, 2, false, "audioPoFar", false, -9},
        {"on the bonus road it stays hidden", 2, 1, true, "audioPoNear", false, -3},
        {"caught: nothing moves", 1, 0, false, "", true, -3},
    };
    for (const DistanceCase& c : cases) {
        // The bonus road is off during the restart and set afterwards, so each case sets out from
        // an ordinary chase.
        Modules::useBonus = false;
        Modules::distanceEnemy = c.from;
        chaser->ReStart(false);
        // Drops any clip left by the case before, so Heard() reports only the change of distance
        // made below.
        sound->clip = nullptr;
        Modules::useBonus = c.onBonusRoad;
        Modules::distanceEnemy = c.to;
        world.advance(2);
        EXPECT_EQ(Heard(), c.sound) << c.name;
        EXPECT_EQ(c.shownAfter ? Shown() : Hidden(), true) << c.name;
        EXPECT_NEAR(chaser->transform().position().z, c.zAfter, 1e-3) << c.name;
    }
}

TEST_F(Chaser, TwoChangesInOneFrameActOnTheLastOnly) {
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    // The chaser acts on the distance it finds at its update, so 2 to 1 to 2 looks like no change:
    // no sound, and it stays hidden.
    Modules::distanceEnemy = 1;
    Modules::distanceEnemy = 2;
    world.advance(0.5);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Hidden());
}

TEST_F(Chaser, CatchingPlaysTheAttackOnceAndNothingElseUntilRestart) {
    chaser->ReStart(false);
    Modules::distanceEnemy = 0;
    Modules::statusGame = StatusGame::over;
    hero->statusHero = StatusHero::fallC;
    world.advance(0.1);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyAttack");
    EXPECT_TRUE(chaser->overGame);
    // Once overGame is set, a later fall status no longer replaces the attack clip; ReStart clears
    // the flag and brings the run clip back.
    hero->statusHero = StatusHero::fallB;
    world.advance(0.5);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyAttack");
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    EXPECT_FALSE(chaser->overGame);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyRun");
}

TEST_F(Chaser, RestartsItselfWhenARunStartsAndAfterARevive) {
    // SetUp has already reached play, so the state goes back to the menu first to give the chaser
    // a new change to play.
    Modules::statusGame = StatusGame::menu;
    world.advance(1.0 / 60);
    Modules::statusGame = StatusGame::start;
    world.advance(1.0 / 60);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyIdleStart");  // idle until the run begins
    Modules::statusGame = StatusGame::play;
    world.advance(0.5);
    EXPECT_EQ(chaser->aniEnemy->currentClip(), "enemyRun");
    Modules::statusGame = StatusGame::over;
    hero->statusHero = StatusHero::fallB;
    world.advance(0.2);
    EXPECT_TRUE(chaser->overGame);
    // With the distance back at 2 the restart hides the chaser. No sound has been heard in the
    // whole test, so neither the run's start nor the revive plays one.
    Modules::distanceEnemy = 2;  // as a revive leaves it
    Modules::statusGame = StatusGame::play;
    world.advance(1.0 / 60);
    EXPECT_FALSE(chaser->overGame);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Heard(), "");
}

}  // namespace
