/*
 * Computes the jump curve and looks up catalogue entries by key, giving null for an unknown one.
 */
#include "track/TrackCatalogue.h"

namespace content {

// Linear rise, flat hang, then accelerating fall. With the defaults, dz 21.75 is 0.725 s, 0.175 s
// into the fall, so u is 0.5 and the height 3.75.
float TrackRules::JumpHeightAt(float dz) const {
    float t = dz / arcTrackSpeed;
    if (t < 0) return 0;
    if (t < riseSeconds) return jumpNormalHeight * t / riseSeconds;
    t -= riseSeconds;
    if (t < hangSeconds) return jumpNormalHeight;
    t -= hangSeconds;
    if (t >= fallSeconds) return 0;
    float u = t / fallSeconds;  // gravity: the drop grows with the square of the time
    return jumpNormalHeight * (1 - u * u);
}

const KindSpec* TrackCatalogue::kind(const std::string& name) const {
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

const SegmentSpec* TrackCatalogue::segment(const std::string& code) const {
    auto it = segments.find(code);
    return it == segments.end() ? nullptr : &it->second;
}

const SceneLook* TrackCatalogue::lookOf(const SceneSpec& scene) const {
    auto it = looks.find(scene.look);
    return it == looks.end() ? nullptr : &it->second;
}

}  // namespace content
