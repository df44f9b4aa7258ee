#pragma once
// The parts of a segment that its look decides: the ground under the lanes
// and the roadside scenery beside them (towers, harbour cranes and containers,
// canyon cliffs, clouds), laid out the same way for a code on every start,
// and the few large blocks that stand in for that scenery at low effects.
#include "track/TrackCatalogue.h"

namespace engine {
class SceneObject;
}

namespace content {

// A bonus-road segment's ground is tiles that dip and drop away as `tuning` says.
engine::SceneObject& BuildGround(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look,
                                 float trackWidth, const TrackTuning& tuning);
engine::SceneObject& BuildRoadside(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look);
// What stands beside the road instead of the roadside scenery under the low
// effects setting: a few large blocks of the look's colours. Built hidden.
engine::SceneObject& BuildBackdrop(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look);

}  // namespace content
