// Coins as the player sees them: a coin's thickness and a rim at a size that
// stays sensible next to the hero, and the sky trail of a flight laid where the
// flying hero catches it, not across the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/HeroTemplate.h"
#include "content/ObjectBuilder.h"
#include "content/TrackCatalogueLoader.h"
#include "content/UiAnimators.h"
#include "hero/HeroController.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

struct Box3 {
    engine::Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec3 max{-min.x, -min.y, -min.z};
    void Add(engine::Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    engine::Vec3 Size() const { return {max.x - min.x, max.y - min.y, max.z - min.z}; }
};

// World bounds of `o`'s local box from `low` to `high`.
Box3 Bounds(const engine::SceneObject& o, engine::Vec3 low, engine::Vec3 high) {
    Box3 b;
    for (int i = 0; i < 8; ++i)
        b.Add(o.transform().transformPoint({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}));
    return b;
}

Box3 Bounds(const engine::MeshRenderer& r) { return Bounds(r.object(), r.mesh->boundsMin(), r.mesh->boundsMax()); }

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
            Box3 b = Bounds(*r);
            whole.Add(b.min);
            whole.Add(b.max);
        }
    ASSERT_GE(parts.size(), 2u) << "a rim and a face";
    engine::Vec3 size = whole.Size();
    EXPECT_NEAR(size.x, size.y, 0.01f) << "round, facing the runner";
    EXPECT_GE(size.x, 0.6f);
    EXPECT_LE(size.x, 1.05f) << "a coin no wider than the hero's head (about 1 unit)";
    EXPECT_GE(size.z, 0.2f * size.x) << "a coin's thickness, not a flat disc";
    // The rim is the outer ring; the face inside it stands proud of it and is lighter.
    auto widest = std::max_element(parts.begin(), parts.end(),
                                   [](auto* a, auto* b) { return Bounds(*a).Size().x < Bounds(*b).Size().x; });
    engine::MeshRenderer* rim = *widest;
    bool raisedFace = std::any_of(parts.begin(), parts.end(), [&](engine::MeshRenderer* face) {
        return face != rim && Bounds(*face).Size().x < 0.85f * Bounds(*rim).Size().x &&
               Bounds(*face).Size().z > Bounds(*rim).Size().z &&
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
        Box3 reach = Bounds(*hero.myCollider, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
        EXPECT_TRUE(reach.min.y < height && height < reach.max.y)
            << "a coin at " << height << " is out of reach of a flight at " << flight;
        EXPECT_GT(flight + camera - height, 2.0f) << "the camera flies through the coins";
    }
}

}  // namespace
