#pragma once
// Builds the segment templates of the catalogue as engine template trees:
//   <code>          TerrainInformation
//     Ground        the walkable slab (or bonus-road tiles) and lane markings
//     TwoSide       roadside scenery of the scene's look (objectTwoSide)
//     Scenery       fixed on-track scenery: tunnels, walls
//     Displays      obstacles and pickups (containDisplays)
//     Insteads      their single substitutes (containInsteads)
//     Coins         coin lines, one group each (coinDisplays)
//     CoinInsteads  coin lines shown instead of something (coinInsteads)
//     TwoSideLow    a few large blocks shown instead of TwoSide at low effects (objectTwoSideLow)
#include <vector>

#include "track/TrackCatalogue.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

engine::SceneObject& BuildSegmentTemplate(engine::World& world, const TrackCatalogue& catalogue,
                                          const SegmentSpec& segment, const SceneLook& look);
// Every segment of the catalogue, in code order.
std::vector<engine::SceneObject*> BuildSegmentTemplates(engine::World& world, const TrackCatalogue& catalogue);

}  // namespace content
