/*
 * Builds the power-up templates and the chaser from the tuning file in the source tree and checks
 * that they can be used on a hero. The templates are published as handles in the static Modules
 * fields; SetModelUseItem then hangs a copy on the bone meant for that item. The first test makes
 * a bare skeleton for this, as only the bone names matter. It also builds everything twice, since
 * the statics outlive one build.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/PowerUpModels.h"
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "hero/EnemyController.h"
#include "hero/MagnetController.h"
#include "hero/PlaySparksSkis.h"
#include "hero/SkisController.h"
#include "platform/anim/Animation.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/World.h"

namespace {

const std::filesystem::path kTuning = std::filesystem::path(QUINDLE_SOURCE_DIR) / "content/powerups/tuning.json";

// A template's handle, the name given to its copy, the bone it must hang from, and whether the
// copy carries a MagnetController.
struct ModelCase {
    engine::Handle* model;
    const char* name;
    const char* bone;
    bool magnet;
};

TEST(PowerUpModels, EveryModelHangsFromItsBoneOnEveryBodyType) {
    engine::World world;
    content::BuildPowerUpModels(world, kTuning);
    engine::SceneObject& hero = world.createObject("Hero");
    engine::SceneObject& spine = hero.createChild("Model").createChild("Hips").createChild("Spine");
    for (const char* bone : {content::kBoneFootLeft, content::kBoneFootRight, content::kBoneHand, content::kBoneBack})
        spine.createChild(bone);
    // The board bone sits directly under the model while the others are under the spine, so the
    // lookup can't rely on one depth.
    hero.child(0)->createChild(content::kBoneBoard);
    const ModelCase cases[] = {
        {&Modules::itemShoeLeft, "ShoeLeft", content::kBoneFootLeft, true},
        {&Modules::itemShoeRight, "ShoeRight", content::kBoneFootRight, true},
        {&Modules::itemMagnet, "Magnet", content::kBoneHand, true},
        {&Modules::itemRocket, "Rocket", content::kBoneBack, false},
        {&Modules::itemCable, "Cable", content::kBoneBoard, false},
        {&Modules::itemHotAirBalloon, "HotAirBalloon", content::kBoneBack, false},
    };
    for (const ModelCase& c : cases) {
        engine::SceneObject* copy = Modules::SetModelUseItem(&hero, "N01", Modules::Resolve(*c.model), c.name, true);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->parent()->name(), c.bone);
        EXPECT_EQ(copy->getComponent<MagnetController>() != nullptr, c.magnet) << c.name;
        // With "X99" in place of "N01" the same call must yield null rather than a copy hung
        // somewhere else.
        EXPECT_EQ(Modules::SetModelUseItem(&hero, "X99", Modules::Resolve(*c.model), c.name, true), nullptr);
    }
    ASSERT_EQ(Modules::listSkisUse.size(), content::HoverboardCodes().size());
    for (size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
        engine::SceneObject* skis = Modules::Resolve(Modules::listSkisUse[i]);
        ASSERT_NE(skis, nullptr);
        // The list must keep the order of HoverboardCodes, since both are read with the same
        // index.
        EXPECT_EQ(skis->getComponent<SkisController>()->idSkis, content::HoverboardCodes()[i]);
        EXPECT_EQ(skis->getComponent<MagnetController>()->typeMagnet, TypeMagnet::hoverboard);
        auto* sparks = skis->getComponent<PlaySparksSkis>();
        EXPECT_TRUE(sparks->parLeft && sparks->parRight);
        engine::SceneObject* ridden = Modules::SetModelUseItem(&hero, "N01", skis, "Skis", true);
        ASSERT_NE(ridden, nullptr);
        auto* copied = ridden->getComponent<PlaySparksSkis>();
        // A copy's emitter reference must be redirected to its own child. If it still pointed into
        // the template, the sparks would play there and not under the rider.
        EXPECT_TRUE(copied->parLeft && copied->parLeft->object().isDescendantOf(*ridden));
    }
    content::BuildPowerUpModels(world, kTuning);  // a second start-up reuses the templates
    EXPECT_EQ(Modules::listSkisUse.size(), content::HoverboardCodes().size());
}

TEST(PowerUpModels, TheChaserCarriesItsClipsAndPlaces) {
    engine::World world;
    engine::SceneObject& chaser = content::SpawnChaser(world, kTuning);
    auto* controller = chaser.getComponent<EnemyController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->aniEnemy, nullptr);
    // The controller refers to clips by name, so a renamed clip would only show up when it is
    // played.
    for (const std::string* clip : {&controller->aniRun, &controller->aniJump, &controller->aniFall,
                                    &controller->aniStan, &controller->aniAttack, &controller->aniIdleStart})
        EXPECT_TRUE(controller->aniEnemy->hasClip(*clip)) << *clip;
    EXPECT_GT(controller->pointZNear, controller->pointZFar);
    // The chaser has to outlive a scene change.
    EXPECT_TRUE(chaser.keepOnSceneLoad());
}

}  // namespace
