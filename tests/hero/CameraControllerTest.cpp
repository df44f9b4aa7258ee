/*
 * Checks the camera's change from the animated menu shot to following the hero, and the ways the
 * follow can be altered. The fixture builds a small world with a hero object and a camera whose
 * animator knows just the two shots. Until the run shot is reached the camera ignores the hero;
 * from then on it moves towards the hero's position plus originPoint. Tests move the hero by hand,
 * run frames of 1/60 s and read the camera's position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Modules.h"
#include "core/ModulesFields.h"
#include "hero/CameraController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
// A camera whose animator sits in the menu shot until a test moves it to the
// run shot, and a hero to follow.
class CameraFollow : public ::testing::Test {
protected:
    void SetUp() override {
        // Captured once, before the first test changes anything, and loaded back before each test.
        // The Modules fields are static, so values such as allowUseHoverbike would otherwise carry
        // over into the next test.
        static const std::string start = ModulesFields().saveAll();
        ModulesFields().loadAll(start);
        world.makeCurrent();
        hero = &world.createObject("Hero");
        // The camera finds its hero through this handle, so it is set before the camera is created
        // and runs its first frame.
        Modules::mainCharacter = hero->handle();
        engine::SceneObject& cam = world.createObject("MainCamera");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->defaultState = "CameraMenu";
        controller->states = {{"CameraMenu", nullptr, 1}, {CameraController::kRunShotState, nullptr, 1}};
        animator = &cam.addComponent<engine::Animator>();
        animator->setController(controller);
        camera = &cam.addComponent<CameraController>();
        camera->originPoint = {0, 6, -9};
        camera->originAngle = {15, 0, 0};
        Frames(1);
        camera->CallStart();
    }
    // The handle refers to an object of this fixture's world, which is about to be destroyed.
    void TearDown() override { Modules::mainCharacter = {}; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.advanceFrame(1.0 / 60);
    }
    // Switches the animator by hand and gives the camera ten frames to notice. A failed ASSERT
    // here leaves only this helper; the calling test goes on.
    void ReachRunShot() {
        animator->play(CameraController::kRunShotState);
        Frames(10);  // the next check sees the run shot
        ASSERT_TRUE(camera->mesStartFollow);
    }
    engine::Vec3 CameraAt() const { return camera->transform().position(); }

    engine::World world;
    engine::SceneObject* hero = nullptr;
    engine::Animator* animator = nullptr;
    CameraController* camera = nullptr;
};

// The hero is off centre from the start, so a follow that began too early would show in x.
// Afterwards the camera settles at the hero's position plus the offset: (2.5, 1, 0) + (0, 6, -9) =
// (2.5, 7, -9), tilted by 15 degrees.
TEST_F(CameraFollow, StaysOnTheMenuShotUntilTheRunShotIsReached) {
    hero->transform().setPosition({2.5f, 1, 0});
    Frames(60);
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
    ReachRunShot();
    EXPECT_FALSE(animator->enabled()) << "the follow takes over from the animator";
    Frames(120);
    EXPECT_NEAR(CameraAt().x, 2.5f, 0.01f);
    EXPECT_NEAR(CameraAt().y, 7, 0.01f);
    EXPECT_NEAR(CameraAt().z, -9, 0.01f);
    EXPECT_NEAR(camera->transform().euler().x, 15, 0.05f);
}

TEST_F(CameraFollow, LongerFollowTimeLagsBehindTheJump) {
    ReachRunShot();
    Frames(60);
    auto risenAfter = [&](float timeFollow) {
        camera->timeFollow = timeFollow;
        camera->transform().setPosition({0, 6, -9});
        // The speed left from the previous measurement is cleared along with the position;
        // otherwise the second run would start with the first one's momentum and the two could not
        // be compared.
        camera->velocityPoint = {};
        hero->transform().setPosition({0, 4, 0});
        // A quarter of a second. The full rise would be 4 units, of which the tight follow makes
        // more than 2 and the loose one less than 1.5.
        Frames(15);
        float risen = CameraAt().y - 6;
        hero->transform().setPosition({0, 0, 0});
        return risen;
    };
    float tight = risenAfter(0.25f), loose = risenAfter(1.0f);
    EXPECT_GT(tight, 2.0f);
    EXPECT_LT(loose, 1.5f);
    camera->ResetTimeFollow();
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
}

TEST_F(CameraFollow, FixedShotHoldsStillForItsTime) {
    ReachRunShot();
    camera->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1.5f, 1.0f);
    hero->transform().setPosition({2.5f, 3, 0});
    // 85 frames are 1.42 s and the ten after them bring it to 1.58 s, so the checks lie on either
    // side of the 1.5 s hold. The hero stands at height 3, which puts the follow target at 9, so
    // the camera has to sink from 19.5 once it follows again.
    Frames(85);  // just under 1.5 s
    EXPECT_NEAR(CameraAt().y, 19.5f, 1e-4f);
    EXPECT_NEAR(CameraAt().z, -5.5f, 1e-4f);
    Frames(10);
    EXPECT_TRUE(camera->allowFollow);
    Frames(5);
    EXPECT_LT(CameraAt().y, 19.5f) << "following again";
}

struct TunnelCase {
    bool underCeiling;
    float heroY;
    float targetY;  // the follow target's height (offset y is 6)
};
class TunnelLowering : public CameraFollow, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelLowering, TargetRisesLessUnderACeiling) {
    const TunnelCase& c = GetParam();
    // The camera takes a ban on the hoverbike as the sign of a ceiling overhead.
    Modules::allowUseHoverbike = !c.underCeiling;
    ReachRunShot();
    hero->transform().setPosition({0, c.heroY, 0});
    // The target is asked for directly, without running frames, so smoothing plays no part in the
    // result.
    EXPECT_NEAR(camera->FollowTarget(*hero).y, c.targetY, 1e-4f);
}
// On the basic ground at -1 the target is -1 + 6 = 5. At height 4 the plain sum would be 10, but
// under a ceiling the 5 units of jump count for only 2, which gives 7. Far above and on the lower
// ground the plain sum applies again.
INSTANTIATE_TEST_SUITE_P(Camera, TunnelLowering,
                         ::testing::Values(TunnelCase{false, 5, 11},   // open sky: the full jump
                                           TunnelCase{true, -1, 5},    // on the ground of the basic height
                                           TunnelCase{true, 4, 7},     // a 5-unit jump raises it by 2
                                           TunnelCase{true, 20, 26},   // far above the roof line: no lowering
                                           TunnelCase{true, -20.7f, -14.7f}));  // the lower ground

TEST_F(CameraFollow, CallStartGoesBackToTheMenuShot) {
    ReachRunShot();
    camera->timeFollow = 1.0f;
    hero->transform().setPosition({2.5f, 0, 0});
    Frames(30);
    // The follow switched the animator off, so it is turned on and put back into the menu state
    // before CallStart. Left in the run shot, it would start the follow again within the 30 frames
    // below.
    animator->setEnabled(true);
    animator->play("CameraMenu");
    camera->CallStart();
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
    EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
    Frames(30);
    EXPECT_FALSE(camera->mesStartFollow) << "still on the menu shot";
}
}  // namespace
