#pragma once
// Turns catalogue kinds into engine objects: an obstacle with its controller
// and described parts, a pickup with its trigger, a coin line along the
// ground or the jump curve, plain scenery.
#include "track/TrackCatalogue.h"

namespace engine {
class SceneObject;
}

namespace content {

// The layer index of a named layer, 0 ("Default") with a warning when undefined.
int LayerIndex(std::string_view name);

// Adds a described primitive child, scaled to the part's size.
engine::SceneObject& BuildPart(engine::SceneObject& parent, const ShapePart& part, int layer);

class ObjectBuilder {
public:
    explicit ObjectBuilder(const TrackCatalogue& catalogue) : cat_(catalogue) {}

    // One placed object (never a coin line) under `parent`.
    engine::SceneObject& Build(engine::SceneObject& parent, const PlacedObject& placed) const;
    // A group of coins under `groupParent`; each coin is a grandchild.
    engine::SceneObject& BuildCoinLine(engine::SceneObject& groupParent, const PlacedObject& placed) const;
    // The coins of a line, added straight into `group`.
    void AddCoins(engine::SceneObject& group, const PlacedObject& placed) const;
    bool IsCoinLine(const PlacedObject& placed) const;

private:
    void AddBarrierParts(engine::SceneObject& root, const KindSpec& kind) const;
    void AddItem(engine::SceneObject& root, const KindSpec& kind, const PlacedObject& placed) const;
    engine::SceneObject& BuildCoin(engine::SceneObject& parent, const KindSpec& kind, const PlacedObject& placed,
                                   engine::Vec3 at) const;

    const TrackCatalogue& cat_;
};

}  // namespace content
