// The balloon clip lifts the hero to the flight height by its own event, and
// the hero drops back and lands into play without the teleport.
#include <algorithm>

#include "HeroFixture.h"
#include "content/PowerUpModels.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animation.h"
#include "platform/data/ContentFolder.h"
#include "platform/physics/RigidBody.h"

namespace {

using BalloonClimb = HeroFixture;

TEST_F(BalloonClimb, TheBalloonClipLiftsTheHeroUpAndItLandsBackInPlay) {
    content::BuildPowerUpModels(world, engine::contentPath("powerups/tuning.json"));
    heroObject->getComponent<HeroPickups>()->RunFunctionItem(TypeItems::balloon, 0, false);
    Frames(3);
    ASSERT_TRUE(hero->mesFlyBalloon);  // the clip's event started the climb
    engine::SceneObject* balloon = Modules::Resolve(hero->myHotAirBalloon);
    ASSERT_NE(balloon, nullptr) << "the hero hangs from a balloon";
    EXPECT_TRUE(balloon->isDescendantOf(*heroObject));
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver);
    auto* body = heroObject->getComponent<engine::RigidBody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(hero->speedFlying, hero->numSpeedAct * hero->speedBalloonFly);

    float top = 0;
    int frames = 0;
    for (; frames < 1200 && Modules::statusGame != StatusGame::play; ++frames) {
        Frames(1);
        top = std::max(top, Position().y);
        // No teleport cuts the climb short: the hero stays up until the top.
        if (hero->mesFlyBalloon) {
            EXPECT_NE(hero->mesAniRunNow, TypeAniRun::balloonDown);
        }
    }
    EXPECT_FLOAT_EQ(top, hero->balloonHeight);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->mesFlyBalloon || hero->isFlying);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(Modules::GetChildGameObject(heroObject, "HotAirBalloon"), nullptr) << "let go at the top";
    EXPECT_NEAR(Position().y, 0.0f, 0.1f);  // landed on the ground, not through it
}

TEST_F(BalloonClimb, AnotherBalloonSetByTheClipIsDestroyed) {
    engine::SceneObject& balloon = world.createObject("HotAirBalloon");
    hero->myHotAirBalloon = balloon.handle();
    hero->aniHero->object().sendMessage("DestroyBalloon");  // as a clip event calls it
    Frames(1);
    EXPECT_EQ(Modules::Resolve(hero->myHotAirBalloon), nullptr);
}

}  // namespace
