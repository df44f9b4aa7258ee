#pragma once
// Clips the drawing and the pointer hits of every descendant to this element's
// rectangle (scroll views use it for their viewport).
#include "platform/scene/Component.h"

namespace engine {

class RectMask : public ComponentOf<RectMask> {
public:
    std::string_view typeName() const override { return "RectMask"; }
};

}  // namespace engine
