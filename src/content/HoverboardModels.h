#pragma once
// The hoverboards, made from primitives by the catalogue's description: each
// shape's deck and its parts, the colour pattern on top, the glowing rim and
// underside, the wall-ride sparks, the magnet a ridden board carries and the
// attachment entries for every body type.
#include <vector>

#include "effects/ChangeMeshHoverboard.h"
#include "hero/PowerUpTuning.h"
#include "models/CharacterCatalogue.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The hoverboard codes the models exist for, in the catalogue's order.
std::vector<std::string> HoverboardCodes();

// What a generic hoverboard model turns into (ChangeMeshHoverboard), built
// once: the deck of each hoverboard of the catalogue, in its proportions to
// the first one's (the generic deck is scaled like that one) and its deck colour.
const std::vector<SetupMeshHoverboard>& HoverboardLooks();

// Every hoverboard's template ("Skis" + its code), built once; later calls return the same ones.
std::vector<engine::SceneObject*> BuildHoverboardModels(engine::World& world, const PowerUpTuning& tuning);

}  // namespace content
