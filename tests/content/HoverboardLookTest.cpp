// A hoverboard to pick up takes the look of the hoverboard in use each time
// its segment comes round again; a code the catalogue lacks leaves it as it is.
#include <gtest/gtest.h>

#include "../core/ModulesFixture.h"
#include "content/HoverboardModels.h"
#include "effects/AddChangeMesh.h"
#include "effects/ChangeMeshHoverboard.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

TEST_F(ModulesFixture, APickedUpHoverboardLooksLikeTheOneInUse) {
    engine::World world;
    engine::SceneObject& deck = world.createObject("Deck");
    auto generic = engine::Material::make({0, 0.74f, 0.83f, 1});
    auto& drawn = deck.addComponent<engine::MeshRenderer>(engine::primitives::box({1, 1, 1}), generic);
    deck.addComponent<AddChangeMesh>().objectCheck = &content::HoverboardLookTemplate(world);
    const auto& entries = content::HoverboardLookTemplate(world).getComponent<ChangeMeshHoverboard>()->listHoverboard;
    ASSERT_EQ(entries.size(), content::HoverboardCodes().size());
    Modules::codeSkisUse = "005";
    world.advanceFrame(1.0 / 60);
    ASSERT_EQ(deck.childCount(), 1u) << "the look switch is put under the deck";
    EXPECT_EQ(drawn.material, entries[4].material);
    EXPECT_EQ(drawn.mesh, entries[4].mesh);
    // The segment goes round the pool: shown again with another board in use, and with a code of no board.
    for (const char* code : {"008", "999"}) {
        Modules::codeSkisUse = code;
        deck.setActive(false);
        deck.setActive(true);
        EXPECT_EQ(drawn.material, entries[7].material) << code;
    }
    EXPECT_NE(entries[4].material->color.r, entries[7].material->color.r) << "the decks differ in colour";
}

}  // namespace
