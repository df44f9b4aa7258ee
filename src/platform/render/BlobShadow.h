#pragma once
// A soft dark disc lying flat at its object's position: the cheap shadow put
// under the hero on the ground found below it.
#include "platform/scene/Component.h"

namespace engine {

class BlobShadow : public ComponentOf<BlobShadow> {
public:
    std::string_view typeName() const override { return "BlobShadow"; }

    float radius = 0.6f;   // scaled by the object's x/z scale
    float opacity = 0.5f;  // darkness at the centre, 0..1

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
