#pragma once
// What a camera can see, in its own space (+z ahead): renderers whose bounding
// sphere lies wholly outside are not drawn. Pure math, usable headless.
#include "platform/math/Vec.h"

namespace engine {

class Camera;

struct ViewVolume {
    bool orthographic = false;
    // Perspective: tangents of the half angles; parallel: half extents in units.
    float halfWidth = 1, halfHeight = 1;
    float nearClip = 0.3f, farClip = 1000;

    static ViewVolume of(const Camera& camera, float aspect);
    // False only when the sphere is surely outside (the test is conservative).
    bool mayContain(Vec3 centre, float radius) const;
};

}  // namespace engine
