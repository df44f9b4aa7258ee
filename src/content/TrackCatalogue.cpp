/*
 * Looks up kinds, segments and looks by name, giving null for an unknown one. The pointers lead
 * into the catalogue itself, so they must not outlive it.
 */
#include "content/TrackCatalogue.h"

namespace content {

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
