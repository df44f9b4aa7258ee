// Coins as the player sees them: a coin's thickness and a rim at a size that
// stays sensible next to the hero, and the sky trail of a flight laid where the
// flying hero catches it, not across the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/HeroTemplate.h"
#include "content/ObjectBuilder.h"
#include "hero/HeroController.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"
#include "support/MeshBounds.h"
#include "track/TrackCatalogueLoader.h"
#include "ui/UiAnimators.h"

namespace {

using testing_support::Box3;
using testing_support::boundsOf;

float Brightness(engine::Color c) { return c.r + c.g + c.b; }

class Coins : public ::testing::Test {
protected:
    void SetUp() override {
        load = content::LoadTrackCatalogue(content::TrackContentFolder());
        ASSERT_TRUE(load.ok()) << load.errors.front();
    }
    engine::World world;
    content::CatalogueLoad load;
};

class CoinKinds : public Coins, public ::testing::WithParamInterface<const char*> {};

TEST_P(CoinKinds, HaveARimAndAThicknessAndStaySmallerThanTheHerosHead) {
    content::PlacedObject line;
    line.kind = GetParam();
    engine::SceneObject& group = content::ObjectBuilder(load.catalogue).BuildCoinLine(world.createObject("Segment"), line);
    engine::SceneObject& coin = *group.child(0);
    std::vector<engine::MeshRenderer*> parts;
    Box3 whole;
    for (size_t i = 0; i < coin.childCount(); ++i)
        if (auto* r = coin.child(i)->getComponent<engine::MeshRenderer>()) {
            parts.push_back(r);
            whole.add(boundsOf(*r));
        }
    ASSERT_GE(parts.size(), 2u) << "a rim and a face";
    engine::Vec3 size = whole.size();
    EXPECT_NEAR(size.x, size.y, 0.01f) << "round, facing the runner";
    EXPECT_GE(size.x, 0.6f);
    EXPECT_LE(size.x, 1.05f) << "a coin no wider than the hero's head (about 1 unit)";
    EXPECT_GE(size.z, 0.2f * size.x) << "a coin's thickness, not a flat disc";
    // The rim is the outer ring; the face inside it stands proud of it and is lighter.
    auto widest = std::max_element(parts.begin(), parts.end(),
                                   [](auto* a, auto* b) { return boundsOf(*a).size().x < boundsOf(*b).size().x; });
    engine::MeshRenderer* rim = *widest;
    bool raisedFace = std::any_of(parts.begin(), parts.end(), [&](engine::MeshRenderer* face) {
        return face != rim && boundsOf(*face).size().x < 0.85f * boundsOf(*rim).size().x &&
               boundsOf(*face).size().z > boundsOf(*rim).size().z &&
               Brightness(face->material->color) > Brightness(rim->material->color) + 0.1f;
    });
    EXPECT_TRUE(raisedFace);
}
INSTANTIATE_TEST_SUITE_P(Kinds, CoinKinds, ::testing::Values("coin", "skyCoin"));

// The hero's catch during a jetpack, trampoline or hoverbike flight reaches the
// sky coins, and the camera above the hero flies over them.
TEST_F(Coins, TheSkyTrailLiesInTheFlyingHerosReachAndUnderTheCamera) {
    engine::SceneObject& heroObject = content::HeroTemplate(world);
    HeroController& hero = *heroObject.getComponent<HeroController>();
    float height = load.catalogue.kind("skyCoin")->y;
    float camera = content::LoadCameraShots().runPosition.y;
    for (float flight : {hero.jumpRocketHeight, hero.jumpJumperHeight, hero.jumpCableHeight}) {
        heroObject.transform().setPosition({0, flight, 0});
        Box3 reach = boundsOf(*hero.myCollider, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
        EXPECT_TRUE(reach.min.y < height && height < reach.max.y)
            << "a coin at " << height << " is out of reach of a flight at " << flight;
        EXPECT_GT(flight + camera - height, 2.0f) << "the camera flies through the coins";
    }
}

}  // namespace
