#pragma once
// The running track and the main camera it lives on, for the hero's excursions
// (bonus road, balloon) that replace the track and move the camera's fog.
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "track/TerrainController.h"

inline TerrainController* RunningTrack() {
    if (!engine::ServiceSlot<TrackPositionSource>::installed()) return nullptr;
    return dynamic_cast<TerrainController*>(&engine::ServiceSlot<TrackPositionSource>::get());
}

inline engine::SceneObject* RunningTrackCamera() {
    TerrainController* track = RunningTrack();
    return track ? &track->object() : nullptr;
}
