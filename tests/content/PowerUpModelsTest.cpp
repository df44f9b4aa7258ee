/*
 * Builds the power-up models, the hoverboards and the chaser in a fresh world and checks where
 * they hang, what they carry and how they look. The builders leave the power-up models behind
 * handles in Modules; a test resolves a handle, has SetModelUseItem put a copy on a hero's bone,
 * and examines that copy. The handles are static and shared by the tests, so a test that wears a
 * model builds the models in its own world first. Attachment is tested on a bare skeleton of named
 * bones, sizes and colours on the real hero template.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/HeroTemplate.h"
#include "content/HoverboardModels.h"
#include "content/PowerUpModels.h"
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "hero/EnemyController.h"
#include "hero/MagnetController.h"
#include "hero/PlaySparksSkis.h"
#include "hero/SkisController.h"
#include "platform/anim/Animation.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"
#include "support/MeshBounds.h"

namespace {

const std::filesystem::path kTuning = std::filesystem::path(QUINDLE_SOURCE_DIR) / "content/powerups/tuning.json";

// One row of the attachment test: where the copy must hang and whether it must carry a
// MagnetController. The handle is held by address and read only when the row is used.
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
    // A skeleton without any meshes is enough here, since only the names of the bones decide where
    // a model goes.
    engine::SceneObject& spine = hero.createChild("Model").createChild("Hips").createChild("Spine");
    for (const char* bone : {content::kBoneFootLeft, content::kBoneFootRight, content::kBoneHand, content::kBoneBack})
        spine.createChild(bone);
    // The board's bone goes directly under Model, which is child 0 as the first child made, and
    // not under Spine like the others.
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
        // Compares two yes-or-no answers, so a missing magnet fails and so does one on a model
        // that should have none.
        EXPECT_EQ(copy->getComponent<MagnetController>() != nullptr, c.magnet) << c.name;
        // A body code without an entry has to give nullptr rather than a model fitted for some
        // other body.
        EXPECT_EQ(Modules::SetModelUseItem(&hero, "X99", Modules::Resolve(*c.model), c.name, true), nullptr);
    }
    const std::vector<engine::SceneObject*> boards = content::BuildHoverboardModels(world, content::LoadPowerUpTuning(kTuning));
    // Checked before the loop, which uses one index for both lists: board i has to carry code i.
    ASSERT_EQ(boards.size(), content::HoverboardCodes().size());
    for (size_t i = 0; i < boards.size(); ++i) {
        engine::SceneObject* skis = boards[i];
        ASSERT_NE(skis, nullptr);
        EXPECT_EQ(skis->getComponent<SkisController>()->idSkis, content::HoverboardCodes()[i]);
        EXPECT_EQ(skis->getComponent<MagnetController>()->typeMagnet, TypeMagnet::hoverboard);
        auto* sparks = skis->getComponent<PlaySparksSkis>();
        EXPECT_TRUE(sparks->parLeft && sparks->parRight);
        engine::SceneObject* ridden = Modules::SetModelUseItem(&hero, "N01", skis, "Skis", true);
        ASSERT_NE(ridden, nullptr);
        auto* copied = ridden->getComponent<PlaySparksSkis>();
        // The copy needs an emitter of its own. If its pointer still led to the template's, the
        // sparks would not play on the board being ridden.
        EXPECT_TRUE(copied->parLeft && copied->parLeft->object().isDescendantOf(*ridden));
    }
    // A second start-up reuses the templates.
    EXPECT_EQ(content::BuildHoverboardModels(world, content::LoadPowerUpTuning(kTuning)), boards);
}

// Weights the channels by how bright they look to the eye. The weights add up to 1, so a grey of
// 0.5 gives 0.5, while pure blue gives only 0.11.
float Luminance(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The model as the hero wears it, its parts' world bounds and looks.
class WornModel : public ::testing::Test {
protected:
    // The models come first, since Wear resolves their handles, and the hero is made in the same
    // world.
    void SetUp() override {
        content::BuildPowerUpModels(world, kTuning);
        hero = &content::HeroTemplate(world);
    }
    // Returns an empty list if the model could not be put on; callers stop on that before they
    // measure. The check inside is an EXPECT because ASSERT works only in functions that return
    // void.
    std::vector<engine::MeshRenderer*> Wear(engine::Handle model, const char* name) {
        engine::SceneObject* worn = Modules::SetModelUseItem(hero, "N01", Modules::Resolve(model), name, false);
        EXPECT_NE(worn, nullptr);
        std::vector<engine::MeshRenderer*> parts;
        if (worn) worn->getComponentsInChildren(parts, true);
        return parts;
    }
    // The top of the runner's head.
    float HeadTop() const {
        // Takes in everything drawn below Head, not just its direct children.
        testing_support::Box3 b;
        std::vector<engine::MeshRenderer*> parts;
        hero->findDescendant("Head")->getComponentsInChildren(parts, true);
        for (engine::MeshRenderer* r : parts) b.add(testing_support::boundsOf(*r));
        return b.max.y;
    }
    engine::World world;
    engine::SceneObject* hero = nullptr;
};

// Seen from the camera behind and above, the hoverbike stands out from the road.
TEST_F(WornModel, TheHoverbikeIsBrightWideAndLitAtTheBack) {
    std::vector<engine::MeshRenderer*> parts = Wear(Modules::itemCable, "Cable");
    ASSERT_FALSE(parts.empty());
    testing_support::Box3 whole;
    for (engine::MeshRenderer* r : parts) whole.add(testing_support::boundsOf(*r));
    // The part with the largest box stands for the model's main colour. The list must not be empty
    // here, or the result of max_element could not be dereferenced.
    engine::MeshRenderer* biggest = *std::max_element(parts.begin(), parts.end(), [](auto* a, auto* b) {
        return testing_support::boundsOf(*a).volume() < testing_support::boundsOf(*b).volume();
    });
    EXPECT_GT(Luminance(biggest->material->color), 0.35f) << "not a dark block on a grey road";
    EXPECT_GT(whole.size().x, 1.2f) << "wider than the runner's feet";
    // The back is the low end of z. A glowing part has to lie wholly within the last 0.3 units: if
    // the bike starts at z = -1, the part must end before -0.7.
    bool glowAtTheBack = std::any_of(parts.begin(), parts.end(), [&](engine::MeshRenderer* r) {
        return r->material->getFloat("_Emission") >= 0.8f && testing_support::boundsOf(*r).max.z < whole.min.z + 0.3f;
    });
    EXPECT_TRUE(glowAtTheBack) << "thrusters or a tail light face the camera";
}

// The hero climbs hanging from the basket: the whole balloon is over its head.
TEST_F(WornModel, TheBalloonHangsOverTheHerosHead) {
    std::vector<engine::MeshRenderer*> parts = Wear(Modules::itemHotAirBalloon, "HotAirBalloon");
    ASSERT_FALSE(parts.empty());
    testing_support::Box3 whole;
    for (engine::MeshRenderer* r : parts) whole.add(testing_support::boundsOf(*r));
    // The lowest point of all the parts counts, so nothing of the basket may dip below the top of
    // the head.
    EXPECT_GE(whole.min.y, HeadTop());
    EXPECT_GT(whole.size().x, 3.0f) << "an envelope wider than the runner";
    // The model hangs from the bone on the back, so its middle along z is compared with the hero's
    // own position to show that it is not left behind.
    engine::Vec3 feet = hero->transform().position();
    EXPECT_NEAR(0.5f * (whole.min.z + whole.max.z), feet.z, 0.2f) << "centred over the hero, not behind it";
}

TEST(PowerUpModels, TheChaserCarriesItsClipsAndPlaces) {
    engine::World world;
    engine::SceneObject& chaser = content::SpawnChaser(world, kTuning);
    auto* controller = chaser.getComponent<EnemyController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->aniEnemy, nullptr);
    // Clips are looked up by the names held in these fields, so a name the animation does not know
    // is caught here and printed.
    for (const std::string* clip : {&controller->aniRun, &controller->aniJump, &controller->aniFall,
                                    &controller->aniStan, &controller->aniAttack, &controller->aniIdleStart})
        EXPECT_TRUE(controller->aniEnemy->hasClip(*clip)) << *clip;
    // Both are places along z, and the near one has to be the greater of the two.
    EXPECT_GT(controller->pointZNear, controller->pointZFar);
    // The chaser has to be marked to outlive a scene load.
    EXPECT_TRUE(chaser.keepOnSceneLoad());
}

}  // namespace
