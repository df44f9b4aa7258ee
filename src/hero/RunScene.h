#pragma once
// The run's main-camera services as the power-ups reach them: the track
// controller (installed as the track position source) and, on the same
// camera object, the camera follow. Null while the main scene is not up.
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "track/TerrainController.h"

class CameraController;

namespace run_scene {

inline TerrainController* Track() {
    if (!engine::ServiceSlot<TrackPositionSource>::installed()) return nullptr;
    return dynamic_cast<TerrainController*>(&engine::ServiceSlot<TrackPositionSource>::get());
}

inline engine::SceneObject* MainCamera() {
    TerrainController* track = Track();
    return track ? &track->object() : nullptr;
}

template <class C = CameraController>
C* Camera() {
    engine::SceneObject* camera = MainCamera();
    return camera ? camera->getComponent<C>() : nullptr;
}

}  // namespace run_scene
