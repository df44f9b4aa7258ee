/*
 * Turns catalogue segments into template trees. BuildSegmentTemplates picks a look for each
 * segment, and BuildSegmentTemplate creates the root, copies the segment's data into its
 * TerrainInformation and adds ground, roadside, content and backdrop. The pointers in
 * TerrainInformation lead to children of the same root.
 */
#include "content/SegmentTemplateBuilder.h"

#include <algorithm>

#include "content/ObjectBuilder.h"
#include "content/RoadsideBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"

namespace content {
namespace {

constexpr float kTrackWidth = 15.0f;  // three lanes of 5

// Sorts each placed object into one of the child containers: scenery first, then coin lines, then
// everything else. Only that last group can have a substitute, so `other` on scenery or on a coin
// line is ignored here.
void BuildContent(engine::SceneObject& root, TerrainInformation& info, const TrackCatalogue& cat,
                  const SegmentSpec& segment) {
    ObjectBuilder builder(cat);
    engine::SceneObject& scenery = root.createChild("Scenery");
    info.containDisplays = &root.createChild("Displays");
    info.containInsteads = &root.createChild("Insteads");
    info.coinDisplays = &root.createChild("Coins");
    info.coinInsteads = &root.createChild("CoinInsteads");
    for (const PlacedObject& placed : segment.objects) {
        // The lookup is dereferenced unchecked: every placed kind must be in the catalogue, which
        // readPlaced enforces when loading.
        if (cat.kind(placed.kind)->role == KindRole::scenery) {
            builder.Build(scenery, placed);
            continue;
        }
        if (builder.IsCoinLine(placed)) {
            builder.BuildCoinLine(*info.coinDisplays, placed);
            continue;
        }
        engine::SceneObject& shown = builder.Build(*info.containDisplays, placed);
        if (placed.other.empty()) continue;
        engine::SceneObject* other = nullptr;
        // The first substitute decides the form. If it is a coin line, all entries are gathered
        // under one "Instead" object; otherwise just the first entry is built and further ones are
        // not used. Either way `other` is a single object.
        if (builder.IsCoinLine(placed.other.front())) {
            other = &info.coinInsteads->createChild("Instead");
            for (const PlacedObject& coins : placed.other) builder.AddCoins(*other, coins);
        } else {
            other = &builder.Build(*info.containInsteads, placed.other.front());
        }
        // The shown object is linked to its substitute through whichever of these components it
        // has.
        if (auto* item = shown.getComponent<ItemInformation>()) item->objectOther = other;
        if (auto* barrier = shown.getComponent<BarrierController>()) barrier->objectOther = other;
    }
}

}  // namespace

engine::SceneObject& BuildSegmentTemplate(engine::World& world, const TrackCatalogue& cat, const SegmentSpec& segment,
                                          const SceneLook& look) {
    engine::SceneObject& root = world.createTemplate(segment.codeTerrain);
    auto& info = root.addComponent<TerrainInformation>();
    info.codeTerrain = segment.codeTerrain;
    info.lengthTerrain = segment.lengthTerrain;
    info.listTerrainRan = segment.listTerrainRan;
    info.percentRan = segment.percentRan;
    info.supportMenu = segment.supportMenu;
    BuildGround(root, segment, look, kTrackWidth, cat.tuning);
    info.objectTwoSide = &BuildRoadside(root, segment, look);
    BuildContent(root, info, cat, segment);
    info.objectTwoSideLow = &BuildBackdrop(root, segment, look);
    return root;
}

std::vector<engine::SceneObject*> BuildSegmentTemplates(engine::World& world, const TrackCatalogue& cat) {
    std::vector<engine::SceneObject*> out;
    static const SceneLook kPlain{};
    for (const auto& [code, segment] : cat.segments) {
        const SceneLook* look = nullptr;
        // The first scene that lists the code and has a known look wins, so a segment shared by
        // two scenes wears the earlier one's look. A code in no scene gets the default SceneLook.
        for (const SceneSpec& scene : cat.scenes)
            if (!look && std::find(scene.codes.begin(), scene.codes.end(), code) != scene.codes.end())
                look = cat.lookOf(scene);
        out.push_back(&BuildSegmentTemplate(world, cat, segment, look ? *look : kPlain));
    }
    return out;
}

}  // namespace content
