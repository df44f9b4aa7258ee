#pragma once
// The hero's hold on the following camera: its follow time during jumps,
// flights and crashes, its pitch during a climb, and its target. The camera is
// the one on the track's object (the main camera); without one nothing happens.
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"

class CameraController;

class HeroCameraLink {
public:
    HeroCameraLink();
    void ResetTimeFollow();
    void ResetDeltaPoint();
    void SetTimeFollow(float timeFollow);
    // Lowers the camera's pitch by `degrees`, not below 0.
    void LowerPitch(float degrees);
    // The camera follows `target` again.
    void Follow(engine::Handle target);
    // A fixed shot held for `holdSeconds`, then following again with `followTime`.
    void ShowShot(engine::Vec3 position, engine::Vec3 angles, float holdSeconds, float followTime);

private:
    CameraController* camera_ = nullptr;
};
