#include "effects/RotateParticleSpeed.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/scene/Transform.h"

float RotateParticleSpeed::AngleFor(int width, int height) const {
    // Whole screens: 0 in portrait, 1 from a square screen up to twice as wide as high.
    int r = height > 0 ? width / height : 0;
    float a = -120 - numChange + numChange * static_cast<float>(r) * 1.6666666f;
    return std::clamp(a, -135.0f, -110.0f);
}

void RotateParticleSpeed::update(float) {
    engine::Vec2 screen = engine::Device::instance().screenSize();
    transform().setEuler({0, AngleFor(static_cast<int>(screen.x), static_cast<int>(screen.y)), 0});
}
