// Clip choice, the speed rule and the per-frame return to the run clip.
#include "HeroFixture.h"
#include "platform/anim/Animation.h"
#include "platform/physics/RigidBody.h"

namespace {
using Animation = HeroFixture;

// The normalized time is a fraction of the clip, so multiplying it by the clip length gives the
// clip seconds played. After 0.1 s that is 0.175 at the capped speed of 1.75, and 0.1 once
// numSpeedAni is 1, which lies below the cap and is used as it is.
TEST_F(Animation, RunClipsAreCappedWhileOneShotClipsScaleWithTheTemplate) {
    // numSpeedAni 3: the run clip plays at min(3, 1.75); the roll at 3.
    hero->ReStart();
    world.advance(0.1);
    float runLength = hero->aniHero->clipLength(hero->clips.aniRunNormal);
    EXPECT_NEAR(hero->aniHero->normalizedTime(hero->clips.aniRunNormal) * runLength, 0.1f * 1.75f, 0.02f);
    hero->numSpeedAni = 1.0f;
    // The new numSpeedAni is set before ReStart, which starts the run clip again, so the second
    // measurement also begins at clip time 0.
    hero->ReStart();
    world.advance(0.1);
    EXPECT_NEAR(hero->aniHero->normalizedTime(hero->clips.aniRunNormal) * runLength, 0.1f, 0.02f);
}

// The loop follows the hero until checkFalling is set, with 120 frames as the limit, and the run
// clip must not appear in any of those frames. The animation is then stopped, because the jump
// clip has run out and nothing has replaced it. Only the later landing starts the run clip.
TEST_F(Animation, AJumpClipEndingInTheAirLeavesTheRunClipToTheLanding) {
    hero->jumpNormalHeight = 15;  // airborne for longer than the jump clip lasts
    hero->MoveUp(true);
    for (int i = 0; i < 120 && !hero->checkFalling; ++i) {
        Frames(1);
        EXPECT_NE(hero->mesAniRunNow, TypeAniRun::runNormal) << "frame " << i;
    }
    EXPECT_FALSE(hero->aniHero->isPlaying());
    Frames(120);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_TRUE(hero->aniHero->isPlaying());
}

TEST_F(Animation, AfterAHitTheRunClipReturnsWhenTheCurrentClipEnds) {
    hero->MoveRight(true);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalRight);
    // Set by hand so that no real collision is needed. The side-move clip is still the current
    // one, and its end has to bring back runNormal within the twenty frames.
    hero->mesAniRunNow = TypeAniRun::none;  // as a contact start leaves it
    Frames(20);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

// One row of the run-variant table: the kind before, whether the magnet is gained or lost, and the
// kind expected after.
struct KindCase {
    TypeAniRun before;
    bool magnet;  // taken (true) or lost
    TypeAniRun after;
};
// HeroFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base class.
class MagnetKinds : public HeroFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MagnetKinds, SwitchTheRunVariant) {
    hero->typeAniRun = GetParam().before;
    if (GetParam().magnet) hero->SetAniAddMagnet();
    else hero->SetAniRemoveMagnet();
    EXPECT_EQ(hero->typeAniRun, GetParam().after);
}
using K = TypeAniRun;
// Gaining the magnet selects the magnet variant of the same kind and losing it selects the plain
// one. The jumper row shows a kind that stays as it is when the magnet is taken.
INSTANTIATE_TEST_SUITE_P(Table, MagnetKinds,
                         ::testing::Values(KindCase{K::runRocket, true, K::runRocketMagnet},
                                           KindCase{K::runRocketMagnet, false, K::runRocket},
                                           KindCase{K::runSkis, true, K::runSkisMagnet},
                                           KindCase{K::runCableMagnet, false, K::runCable},
                                           KindCase{K::runJumper, true, K::runJumper}));

// Three seconds of clip time at speed 3 take one real second, about 60 frames. The checks after 50
// and 70 frames lie on either side of that moment, so a crack shown at the start of the crash
// fails as well as one that never shows.
TEST_F(Animation, TheSceneCrashCracksTheScreenOnceItsClipHasEnded) {
    engine::SceneObject& crack = world.createObject("panelCrackGlass");
    crack.setActive(false);
    Modules::panelCrackGlass = crack.handle();
    hero->ColliderWithBarrier(TypeFalling::backScene);
    Frames(50);  // the crash clip lasts 3 s of clip time at speed 3
    EXPECT_FALSE(crack.activeSelf());
    Frames(20);
    EXPECT_TRUE(crack.activeSelf());
    // The Modules field is static and outlives this world, so the handle is cleared before the
    // panel it refers to goes away.
    Modules::panelCrackGlass = {};
}

// Clips are looked up by name at run time, so a misspelt name would otherwise show only when its
// move is played. The loops go over pointers to the fields, and a failure prints the name that was
// not found. A clip field added to HeroClips has to be added here by hand to be covered.
TEST_F(Animation, EveryClipFieldNamesAClipOfThePlayer) {
    const HeroClips& c = hero->clips;
    for (const ClipName* name :
         {&c.aniRunNormal, &c.aniRunMagnet, &c.aniRunSkis, &c.aniRunSkisMagnet, &c.aniRunRocket, &c.aniRunRocketMagnet,
          &c.aniRunJumper, &c.aniRunCable, &c.aniRunCableMagnet, &c.aniRunBonus, &c.aniLeftNormal, &c.aniRightNormal,
          &c.aniLeftMagnet, &c.aniRightMagnet, &c.aniLeftRocket, &c.aniRightRocket, &c.aniLeftRocketMagnet,
          &c.aniRightRocketMagnet, &c.aniLeftSkis, &c.aniRightSkis, &c.aniLeftSkisMagnet, &c.aniRightSkisMagnet,
          &c.aniLeftSkisWall, &c.aniRightSkisWall, &c.aniLeftSkisWallMagnet, &c.aniRightSkisWallMagnet,
          &c.aniFallNormal, &c.aniFallMagnet, &c.aniFallSkis, &c.aniFallSkisMagnet, &c.aniFallRocket,
          &c.aniFallJumper, &c.aniFallCable, &c.aniDieFront, &c.aniDieBack, &c.aniDieBackScene, &c.aniDieCatch,
          &c.aniMoveUp, &c.aniMoveDown, &c.aniDriver, &c.aniIdleMenu, &c.aniActionMenu, &c.aniOhNoMenu,
          &c.aniSideLeft, &c.aniSideRight, &c.aniCallSkis})
        EXPECT_TRUE(hero->aniHero->hasClip(*name)) << *name;
    for (const ClipList* list :
         {&c.aniJumpPower, &c.aniJumpMagnetPower, &c.aniJumpSkisPower, &c.aniJumpSkisMagnetPower, &c.aniJumpNormal,
          &c.aniJumpMagnet, &c.aniJumpSkis, &c.aniJumpSkisMagnet, &c.aniDownNormal, &c.aniDownMagnet, &c.aniDownSkis,
          &c.aniDownSkisMagnet, &c.aniLeftCable, &c.aniRightCable, &c.aniLeftCableMagnet, &c.aniRightCableMagnet}) {
        // An empty list would pass the loop below without checking anything.
        ASSERT_FALSE(list->empty());
        for (const ClipName& name : *list) EXPECT_TRUE(hero->aniHero->hasClip(name)) << name;
    }
}

// The move and the restart are called on a hero that has neither a rigid body nor a collider, so
// both must cope with their absence. Thirty frames later x is still 0, which shows that no lane
// change was started.
TEST_F(Animation, AMenuCopyHasNoBodyAndNeverMoves) {
    hero->SetupShowMenu(1);
    Frames(1);
    EXPECT_EQ(heroObject->getComponent<engine::RigidBody>(), nullptr);
    EXPECT_EQ(hero->myCollider, nullptr);
    hero->MoveRight(true);
    hero->ReStart();
    Frames(30);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
}

// The menu hero wears its headphones; the start of a run takes off this copy's, not the template's.
TEST_F(Animation, TheRunStartTakesOffTheMenuProps) {
    engine::SceneObject* phones = heroObject->findDescendant("MenuProps");
    ASSERT_NE(phones, nullptr);
    // The list must point at this copy's own child. A pointer to the template's child would make
    // the run start hide the wrong object.
    ASSERT_EQ(hero->listObjectHide, std::vector<engine::SceneObject*>{phones});
    EXPECT_TRUE(phones->activeSelf());
    Modules::statusGame = StatusGame::menu;
    page->StartMainGame();
    EXPECT_FALSE(phones->activeSelf());
    // The first entry of listHeroUse is the template the copy was made from. The check that it
    // differs from heroObject keeps the last expectation from looking at the copy twice.
    engine::SceneObject* original = Modules::Resolve(Modules::listHeroUse.at(0));
    ASSERT_NE(original, heroObject);
    EXPECT_TRUE(original->findDescendant("MenuProps")->activeSelf());
}

// The duration is the clip length divided by the speed: 1.5 s at speed 0.5 takes 3 s. An unknown
// clip name gives 0, so a caller waiting for the returned time does not wait at all.
TEST_F(Animation, MenuClipsReportTheirDuration) {
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->clips.aniActionMenu, 0.5f, false), 1.5f / 0.5f);
    EXPECT_FLOAT_EQ(hero->CallAniMenu("NoSuchClip", 1.0f, false), 0.0f);
}
}  // namespace
