// Contact sides with the obstacle overrides, the reactions, stumbles against
// the chaser distance and the four crash kinds, on physics fixtures.
#include "HeroFixture.h"
#include "hero/HeroPickups.h"
#include "hero/PlaySparksSkis.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Contact.h"

namespace {
// One row of the classification table: a hand-made contact and the side it must be read as. The
// name becomes the test's suffix, so it has to be unique and made of letters and digits.
struct SideCase {
    const char* name;
    engine::Vec3 heroLocal;  // the contact point on the hero collider, in its local units
    engine::Vec3 otherAt;    // the other object's centre (its scale is 2 x 2 x 2)
    // When false, the other object gets no BarrierInformation and ClassifyContact receives null,
    // so the row's kind and wall flags have no effect.
    bool described;
    TypeBarrier kind;
    bool wallLeft, wallRight, rolling;
    TypeCollider expected;
};

class ContactSides : public HeroFixture, public ::testing::WithParamInterface<SideCase> {};

// Builds the collision by hand and passes it straight to ClassifyContact, so the result depends on
// the row's geometry and flags and not on what a physics step would report.
TEST_P(ContactSides, ClassifyWithOverrides) {
    const SideCase& c = GetParam();
    engine::SceneObject& other = Box("Other", c.otherAt, {2, 2, 2});
    BarrierInformation* b = nullptr;
    if (c.described) {
        b = &other.addComponent<BarrierInformation>();
        b->typeBarrier = c.kind;
        b->isWallLeft = c.wallLeft;
        b->isWallRight = c.wallRight;
    }
    // The roll starts before the contact point is computed below, so the local point is converted
    // with the collider's transform as the roll leaves it.
    hero->isDown = c.rolling;
    if (c.rolling) hero->MoveDown(true);
    auto* mine = hero->myCollider->getComponent<engine::Collider>();
    engine::ContactPoint point;
    point.point = hero->myCollider->transform().transformPoint(c.heroLocal);
    engine::Collision contact;
    contact.collider = other.getComponent<engine::Collider>();
    contact.thisCollider = mine;
    contact.contacts = {&point, 1};
    EXPECT_EQ(hero->ClassifyContact(contact, b), c.expected);
}

constexpr TypeBarrier N = TypeBarrier::normal, AF = TypeBarrier::alwaysFall, NF = TypeBarrier::neverFall,
                      SS = TypeBarrier::slowSpeed;
// Several rows differ in one input to show which rule wins. The same point below the top edge is
// front for a normal barrier but bottom for neverFall. A right-hand touch is front when the other
// object is centred at x = 1 (spanning 0 to 2, over the hero's lane) and right when it is at x = 5
// (4 to 6). The slowSpeed row also sets wallLeft and still gives slower, so the kind outranks the
// wall flag.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactSides,
    ::testing::Values(
        SideCase{"groundBelow", {0, -0.5f, 0}, {0, -1, 5}, false, N, false, false, false, TypeCollider::bottom},
        SideCase{"onTopOfObstacle", {0, -0.5f, 0}, {0, -0.5f, 0}, true, N, false, false, false, TypeCollider::bottom},
        SideCase{"belowTopEdge", {0, -0.5f, 0}, {0, 2, 3}, true, N, false, false, false, TypeCollider::front},
        SideCase{"belowTopEdgeNeverFall", {0, -0.5f, 0}, {0, 2, 3}, true, NF, false, false, false, TypeCollider::bottom},
        SideCase{"sideOtherLane", {-0.5f, 0, 0}, {-5, 1, 0}, true, N, false, false, false, TypeCollider::left},
        SideCase{"sideRight", {0.5f, 0, 0}, {5, 1, 0}, true, N, false, false, false, TypeCollider::right},
        SideCase{"sideInOwnLane", {0.5f, 0, 0}, {1, 1, 0}, true, N, false, false, false, TypeCollider::front},
        SideCase{"frontAhead", {0, 0, 0.5f}, {0, 1, 2}, true, N, false, false, false, TypeCollider::front},
        SideCase{"frontBehind", {0, 0, 0.5f}, {0, 1, -2}, false, N, false, false, false, TypeCollider::bottom},
        SideCase{"frontNeverFallInLane", {0, 0, 0.5f}, {0, 1, 2}, true, NF, false, false, false, TypeCollider::bottom},
        SideCase{"slowSpeedAlways", {0, -0.5f, 0}, {0, -0.5f, 0}, true, SS, true, false, false, TypeCollider::slower},
        SideCase{"alwaysFallOnTop", {0, -0.5f, 0}, {0, -0.5f, 0}, true, AF, false, false, false, TypeCollider::front},
        SideCase{"wallLeftTurnsFront", {0, 0, 0.5f}, {0, 1, 2}, true, N, true, false, false, TypeCollider::left},
        SideCase{"wallRightTurnsBottom", {0, -0.5f, 0}, {0, -0.5f, 0}, true, N, false, true, false, TypeCollider::right},
        SideCase{"lowOnStandingIsSide", {0.5f, -0.3f, 0}, {5, 1, 0}, true, N, false, false, false, TypeCollider::right},
        SideCase{"lowOnRollingIsBottom", {0.5f, -0.3f, 0}, {5, -0.5f, 0}, false, N, false, false, true, TypeCollider::bottom}),
    [](const auto& info) { return std::string(info.param.name); });

using Contacts = HeroFixture;

// The train is 20 long and centred at z = 15, so its face starts at z = 5. At 58 units per second
// it moves about 0.97 a frame and reaches the hero within the first six of the 30 frames.
TEST_F(Contacts, AFrontHitOnATrainCrashes) {
    engine::SceneObject& train = Obstacle("Train", {0, 2.5f, 15}, {3, 5, 20}, TypeBarrier::normal, TypeFalling::front);
    Approach(train, 58, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
}

// The block's distance grows with the speed so that it arrives at nearly the same point of the
// jump: 13 units at 30 takes 0.43 s, 24.2 units at 58 takes 0.42 s. Its top is at y = 4, which the
// hero must be above by then.
TEST_F(Contacts, ANormalJumpClearsAFourUnitObstacleAtBothTrackSpeeds) {
    for (float speed : {30.0f, 58.0f}) {
        engine::SceneObject& block = Obstacle("Block", {0, 2, 0.4f * speed + 1}, {3, 4, 1});
        hero->MoveUp(true);
        Approach(block, speed, 60);
        EXPECT_EQ(Modules::statusGame, StatusGame::play) << speed;
        block.destroy();
        // Half a second more before the next pass, which has to begin with a fresh jump.
        Frames(30);
    }
}

// The bar spans y = 2 to 3, leaving a gap that only the rolling hero fits through. The first pass
// carries it 29 units, from z = 20 to z = -9, so it goes completely past.
TEST_F(Contacts, ARollPassesUnderABarThatStopsAStandingHero) {
    engine::SceneObject& bar = Obstacle("Bar", {0, 2.5f, 20}, {6, 1, 0.5f});
    hero->MoveDown(true);
    Approach(bar, 58, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    bar.transform().setPosition({0, 2.5f, 20});
    // Time for the roll to end; the second, identical approach then meets a standing hero, which
    // shows that the first pass succeeded because of the roll and not because the bar was out of
    // reach.
    Frames(40);
    Approach(bar, 58, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

// The train's near side is at x = -3.5, in the way of a move to the left lane. The hit costs one
// step of chaser distance (2 to 1) and holds speedAddMoreUse at 0 until the hero is back at x = 0.
// Starting from 2 matters, as a stumble with the chaser close can end the run.
TEST_F(Contacts, ASideHitBouncesBackToTheLaneAndStopsTheTrackMeanwhile) {
    Modules::distanceEnemy = 2;
    Obstacle("Train", {-5, 2.5f, 0}, {3, 5, 30});
    Frames(2);
    hero->MoveLeft(true);
    Frames(10);
    EXPECT_FALSE(hero->doneBackHero);
    EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Frames(40);
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// Replaces the single ground strip with 40 pieces of 10 units whose edges touch, covering z = -20
// to 380. In 180 frames they move 174 units, so some 17 seams pass under the hero and there is
// still ground beneath it at the end. checkFalling is tested on each frame because a false edge
// could last for just one.
TEST_F(Contacts, GroundSeamsAtTopSpeedNeverLookLikeEdges) {
    world.find("Ground")->destroy();
    std::vector<engine::SceneObject*> pieces;
    for (int i = 0; i < 40; ++i)
        pieces.push_back(&Box("Piece", {0, -0.5f, -20 + 10.0f * i + 5}, {30, 1, 10}));
    for (int f = 0; f < 180; ++f) {
        for (engine::SceneObject* p : pieces) p->transform().translate({0, 0, -58.0f / 60});
        Frames(1);
        ASSERT_FALSE(hero->checkFalling) << "frame " << f;
    }
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

// One or two stumbles and whether the run must be over after the last of them.
struct StumbleCase {
    double firstAt, secondAt;  // seconds after the run start; second < 0: none
    bool caught;
};
class StumbleTiming : public HeroFixture, public ::testing::WithParamInterface<StumbleCase> {};

TEST_P(StumbleTiming, TheChaserCatchesOnlyWhenClose) {
    const StumbleCase& c = GetParam();
    world.advance(c.firstAt);
    hero->ColliderObjectSlowSpeed();
    if (c.secondAt >= 0) {
        // Both times count from the start of the run, so only the difference is advanced here: 6
        // then 9 means three more seconds.
        world.advance(c.secondAt - c.firstAt);
        hero->ColliderObjectSlowSpeed();
    }
    EXPECT_EQ(Modules::statusGame == StatusGame::over, c.caught);
    if (c.caught) {
        EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    }
}
// One stumble a second into the run is fatal, while one at six seconds is survived. After that
// first stumble, another three seconds later is fatal again, but six seconds later is not, so the
// chaser must have dropped back in between.
INSTANTIATE_TEST_SUITE_P(Chaser, StumbleTiming,
                         ::testing::Values(StumbleCase{1, -1, true}, StumbleCase{6, -1, false},
                                           StumbleCase{6, 9, true}, StumbleCase{6, 12, false}));

// Called right after the start, when the chaser is still at distance 1. Outside the tutorial a
// stumble this early ends the run, as the first StumbleTiming row shows.
TEST_F(Contacts, InTheTutorialAStumbleNeitherSlowsNorBringsTheChaser) {
    Modules::gameGuide = "YES";
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
}

struct CrashCase {
    TypeFalling kind;
    StatusHero pose;
    TypeAniRun clip;
    // Seconds from the crash until the revive box appears.
    double offerAfter;
};
class CrashKinds : public HeroFixture, public ::testing::WithParamInterface<CrashCase> {};

// The box is stood in for by a plain inactive object, found through its handle in Modules. The
// handle is global and the object belongs to this test's world, so it is cleared at the end.
TEST_P(CrashKinds, PoseClipAndReviveOfferDelay) {
    engine::SceneObject& box = world.createObject("mesSaveMeBox");
    box.setActive(false);
    Modules::mesSaveMeBox = box.handle();
    hero->ColliderWithBarrier(GetParam().kind);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, GetParam().pose);
    EXPECT_EQ(hero->mesAniRunNow, GetParam().clip);
    // Brackets the delay to within 0.05 s on either side: for an offer after 1.0 the box must
    // still be hidden at 0.95 and be shown at 1.05.
    world.advance(GetParam().offerAfter - 0.05);
    EXPECT_FALSE(box.activeSelf());
    world.advance(0.1);
    EXPECT_TRUE(box.activeSelf());
    Modules::mesSaveMeBox = {};
}
INSTANTIATE_TEST_SUITE_P(Kinds, CrashKinds,
                         ::testing::Values(CrashCase{TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1.0},
                                           CrashCase{TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1.0},
                                           CrashCase{TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2.0},
                                           CrashCase{TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3.0}));

// The same approach that is fatal on foot. With a board the run goes on, the board is used up and
// the chaser ends at distance 2.
TEST_F(Contacts, AHoverboardTakesAFrontHit) {
    Modules::useSkis = true;
    engine::SceneObject& train = Obstacle("Train", {0, 2.5f, 15}, {3, 5, 20});
    Approach(train, 58, 20);
    train.destroy();  // the track clears what the board hit
    Frames(20);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(Contacts, StopFreezesTheHero) {
    hero->SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    // A crash reported after the stop must not turn stop into over.
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
}
class BackOffIntoObstacle : public HeroFixture, public ::testing::WithParamInterface<bool> {};

// Starts the back-off by hand: the hero stands at x = -2 with its return point at the centre,
// where the blocker covers x = -1 to 1. On foot the return ends in fallB, the pose of a backScene
// crash; with a board the run survives.
TEST_P(BackOffIntoObstacle, CrashesOrCostsTheBoard) {
    bool board = GetParam();
    Modules::useSkis = board;
    // The lane to return to is blocked (a trigger, so it only shows in the back-off's test).
    engine::SceneObject& blocker = Obstacle("Blocker", {0, 1, 0}, {2, 4, 2});
    blocker.getComponent<engine::BoxCollider>()->setTrigger(true);
    Frames(2);
    heroObject->transform().setPosition({-2, 0, 0});
    // The point to return to has to be set before the two calls below, which run the back-off.
    hero->oldPointBefore = {0, 0, 0};
    hero->GetCollWhenBack();
    hero->HandleBackHero(1.0f);
    Frames(10);
    if (board) {
        // The board absorbs every hit until it goes, a moment later.
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        Frames(20);
        EXPECT_FALSE(Modules::useSkis);
    } else {
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
        EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    }
}
INSTANTIATE_TEST_SUITE_P(Hoverboard, BackOffIntoObstacle, ::testing::Bool());

// The wall's near side is at x = -3.5 and it is 60 long, so it stays beside the hero throughout.
// supportSkis makes it rideable; the default obstacle would bounce the hero back.
TEST_F(Contacts, OnABoardASideWallIsRiddenAndASwipeTowardItOnlySounds) {
    Modules::useSkis = true;
    hero->typeAniRun = TypeAniRun::runSkis;
    Obstacle("Wall", {-5, 2.5f, 0}, {3, 5, 60}).getComponent<BarrierInformation>()->supportSkis = true;
    Frames(2);
    hero->MoveLeft(true);
    Frames(10);
    EXPECT_EQ(hero->handleJumpSkisWall, 1);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallLeftSkis);
    EXPECT_TRUE(hero->mesStartJump);
    // This swipe comes while the hero is already on the left wall, so both lane numbers must stay
    // equal and no further move may be stored.
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, hero->numberLaneOld);
    EXPECT_TRUE(hero->stopMoveLeftRight);  // no new lane change started
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

class WallSparks : public HeroFixture, public ::testing::WithParamInterface<bool> {};

// A board ridden along a wall sparks on the wall's side only.
TEST_P(WallSparks, OnTheSideOfTheRiddenWall) {
    const bool leftWall = GetParam();
    engine::SceneObject& board = heroObject->createChild("Skis");
    auto& sparks = board.addComponent<PlaySparksSkis>();
    // Fills both emitter fields through their addresses. With playOnEnable off, an emitter that
    // plays later was started by the ride and not by its own creation.
    for (engine::ParticleEmitter** side : {&sparks.parLeft, &sparks.parRight}) {
        *side = &board.createChild("Sparks").addComponent<engine::ParticleEmitter>();
        (*side)->playOnEnable = false;
    }
    // Makes this hand-built board the one the hero's pickups hold.
    heroObject->getComponent<HeroPickups>()->skisNow = board.handle();
    Modules::useSkis = true;
    hero->typeAniRun = TypeAniRun::runSkis;
    Obstacle("Wall", {leftWall ? -5.0f : 5.0f, 2.5f, 0}, {3, 5, 60}).getComponent<BarrierInformation>()->supportSkis =
        true;
    Frames(2);
    // Neither side sparks before the wall is touched, so the checks below see a change caused by
    // the ride.
    EXPECT_FALSE(sparks.parLeft->isPlaying() || sparks.parRight->isPlaying());
    if (leftWall) hero->MoveLeft(true);
    else hero->MoveRight(true);
    Frames(10);
    // The ridden side is coded as 1 for left and 2 for right.
    EXPECT_EQ(hero->handleJumpSkisWall, leftWall ? 1 : 2);
    EXPECT_TRUE((leftWall ? sparks.parLeft : sparks.parRight)->isPlaying());
    EXPECT_FALSE((leftWall ? sparks.parRight : sparks.parLeft)->isPlaying());
}
// Covers both sides: true puts the wall at x = -5, false at x = 5.
INSTANTIATE_TEST_SUITE_P(LeftWall, WallSparks, ::testing::Bool());

// The second crash comes 0.5 s after the first. Had it replaced the first, the pose would be fallB
// and the box, at 2.0 s for that kind, would appear 2.5 s in; instead it is already up at 1.1 s,
// after the front crash's 1.0 s.
TEST_F(Contacts, ALateHitAfterACrashChangesNothing) {
    engine::SceneObject& box = world.createObject("mesSaveMeBox");
    box.setActive(false);
    Modules::mesSaveMeBox = box.handle();
    hero->ColliderWithBarrier(TypeFalling::front);
    world.advance(0.5);
    hero->ColliderWithBarrier(TypeFalling::backScene);  // the bounce back ran into another obstacle
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
    world.advance(0.6);
    EXPECT_TRUE(box.activeSelf());  // the first crash's offer, on time
    Modules::mesSaveMeBox = {};
}

}  // namespace
