#pragma once
// One corner of a UI triangle as the UI renderer draws it: position in screen
// pixels (origin bottom left), texture coordinate and a colour multiplied with
// the texture.
#include "platform/math/Vec.h"

namespace engine {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

}  // namespace engine
