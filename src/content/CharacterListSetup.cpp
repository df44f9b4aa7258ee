/*
 * Makes one object that survives scene loads and gives its component the hero templates and the
 * hoverboard models, the boards being built with the power-up tuning read from the given file.
 */
#include "content/CharacterListSetup.h"

#include "content/HeroTemplate.h"
#include "content/HoverboardModels.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/ListCharacterUse.h"

namespace content {

engine::SceneObject& SpawnCharacterList(engine::World& world, const std::filesystem::path& powerUpTuning) {
    engine::SceneObject& o = world.createObject("ListCharacterUse");
    o.setKeepOnSceneLoad(true);
    auto& list = o.addComponent<ListCharacterUse>();
    list.listHeroUse = HeroTemplates(world);
    list.listSkisUse = BuildHoverboardModels(world, LoadPowerUpTuning(powerUpTuning));
    return o;
}

}  // namespace content
