#pragma once
// The numbers of the power-up models and the chaser (content/powerups/tuning.json):
// each magnet's reach and pull, the chaser's places and delay. Bad or missing
// values are logged and the built-in ones stay.
#include <filesystem>

namespace content {

struct MagnetTuning {
    float radiusMagnet = 10.0f, speedMove = 0.1f, radiusEnd = 0.1f;
};

struct ChaserTuning {
    float pointZNear = -2.6f, pointZFar = -14.0f, pointX = 0.0f;
    int timeDelayFollow = 10, speedMoveNearFar = 15;
};

struct PowerUpTuning {
    MagnetTuning magnet{12, 0.7f, 0.6f}, sneaker{6, 0.7f, 0.6f}, hoverboard{5, 0.7f, 0.6f};
    ChaserTuning chaser;
};

PowerUpTuning LoadPowerUpTuning(const std::filesystem::path& file);

}  // namespace content
