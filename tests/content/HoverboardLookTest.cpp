// A hoverboard to pick up takes the look of the hoverboard in use each time
// its segment comes round again; a code the catalogue lacks leaves it as it is.
#include <gtest/gtest.h>

#include "../core/ModulesFixture.h"
#include "content/HoverboardModels.h"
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
    deck.setActive(false);
    auto& drawn = deck.addComponent<engine::MeshRenderer>(engine::primitives::box({1, 1, 1}),
                                                          engine::Material::make({0, 0.74f, 0.83f, 1}));
    deck.createChild("LookInUse").addComponent<ChangeMeshHoverboard>().listHoverboard = content::HoverboardLooks();
    const std::vector<SetupMeshHoverboard>& looks = content::HoverboardLooks();
    ASSERT_EQ(looks.size(), content::HoverboardCodes().size());
    // The segment goes round the pool: shown with one board in use, then another, then a code of no board.
    for (auto [code, look] : {std::pair{"005", 4}, std::pair{"008", 7}, std::pair{"999", 7}}) {
        Modules::codeSkisUse = code;
        deck.setActive(true);
        EXPECT_EQ(drawn.material, looks[static_cast<size_t>(look)].material) << code;
        EXPECT_EQ(drawn.mesh, looks[static_cast<size_t>(look)].mesh) << code;
        deck.setActive(false);
    }
    EXPECT_NE(looks[4].material->color.r, looks[7].material->color.r) << "the decks differ in colour";
}

}  // namespace
