#pragma once
// The animators of the main scene, read from content/ui: the main camera's
// shots with its run-shot follow settings, and the plain ones by file name
// (dialog.json, shared by every dialog; bonusOverlay.json; itemButton.json).
// A missing or broken file is logged and gives no animator: the camera then
// follows at once and dialogs open and close without a transition.
#include <memory>
#include <string_view>

#include "platform/math/Vec.h"

namespace engine {
struct AnimatorController;
}

namespace content {

// The curved world's amounts before the first run drifts them.
struct CurveSettings {
    float bendX = 0.6f, bendY = -0.8f, biasX = 20, biasY = 20;
};

// The hero's box the follow keeps whole in the picture, the part of the half
// view kept clear at the sides and bottom, and at the top, and the least
// distance from the camera to the hero along the view.
struct HeroFrame {
    float height = 3.0f, width = 1.2f, margin = 0.1f, marginTop = 0.25f, depth = 6.0f;
};

struct CameraShots {
    std::shared_ptr<const engine::AnimatorController> animator;
    engine::Vec3 runPosition{0, 6.0f, -10.5f};
    engine::Vec3 runAngles{15, 0, 0};
    float timeFollow = 0.25f;
    CurveSettings curve;
    HeroFrame frame;
};

CameraShots LoadCameraShots();
std::shared_ptr<const engine::AnimatorController> LoadUiAnimator(std::string_view fileName);

}  // namespace content
