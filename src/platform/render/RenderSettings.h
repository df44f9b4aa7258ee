#pragma once
// Scene-wide look: ambient light, global linear fog, the sky gradient, the
// curved world and the planar shadow. Game code changes these directly, with
// or without a window (RenderScene::of(world).settings()).
#include "platform/math/Vec.h"
#include "platform/render/CurvedWorld.h"

namespace engine {

struct Fog {
    bool enabled = false;
    float start = 70;  // distance ahead of the camera where fog begins
    float end = 130;   // distance where only fog colour is left
    Color color{0.75f, 0.85f, 0.95f, 1};

    // 1 where there is no fog, 0 at and beyond `end`.
    float visibility(float distance) const {
        if (!enabled) return 1;
        if (end <= start) return distance < start ? 1.0f : 0.0f;
        float v = (end - distance) / (end - start);
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    }
};

struct Sky {
    Color top{0.30f, 0.55f, 0.90f, 1};
    Color horizon{0.75f, 0.85f, 0.95f, 1};
    Color bottom{0.55f, 0.60f, 0.65f, 1};
};

struct RenderSettings {
    Color ambient{0.45f, 0.45f, 0.50f, 1};
    Fog fog;
    Sky sky;
    CurvedWorld curvedWorld;
    // Renderers with castShadow are flattened onto this height along the light.
    float shadowPlaneHeight = 0;
    Color shadowColor{0, 0, 0, 0.35f};
};

}  // namespace engine
