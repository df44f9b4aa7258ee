/*
 * Passes the hero's camera requests on to the CameraController that sits on the track's object.
 * The constructor looks the camera up once and keeps a plain pointer, so a link is meant to be
 * made where it is needed and dropped after use, not stored.
 */
#include "hero/HeroCameraLink.h"

#include <algorithm>

#include "core/TrackPositionSource.h"
#include "hero/CameraController.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "track/TerrainController.h"

HeroCameraLink::HeroCameraLink() {
    if (!engine::ServiceSlot<TrackPositionSource>::installed()) return;
    // The slot hands out the TrackPositionSource interface; the cast reaches the terrain
    // controller, whose object carries the camera.
    auto* track = dynamic_cast<TerrainController*>(&engine::ServiceSlot<TrackPositionSource>::get());
    camera_ = track ? track->object().getComponent<CameraController>() : nullptr;
}

void HeroCameraLink::ResetTimeFollow() {
    if (camera_) camera_->ResetTimeFollow();
}

void HeroCameraLink::ResetDeltaPoint() {
    if (camera_) camera_->ResetDeltaPoint();
}

void HeroCameraLink::SetTimeFollow(float timeFollow) {
    if (camera_) camera_->timeFollow = timeFollow;
}

void HeroCameraLink::LowerPitch(float degrees) {
    if (!camera_) return;
    engine::Vec3 e = camera_->transform().euler();
    // With a pitch of 1 and a step of 1.4 the result is 0, not -0.4.
    e.x = std::max(0.0f, e.x - degrees);
    camera_->transform().setEuler(e);
}

void HeroCameraLink::Follow(engine::Handle target) {
    if (camera_) camera_->SetObjectFollow(target);
}

void HeroCameraLink::ShowShot(engine::Vec3 position, engine::Vec3 angles, float holdSeconds, float followTime) {
    if (camera_) camera_->SetPointAngle(position, angles, holdSeconds, followTime);
}
