#pragma once
// A stand-in that goes away by itself as soon as the picture it covers has
// arrived (a waiting mark over a downloaded avatar).
#include "platform/scene/Component.h"

namespace engine {
class Image;
}

class AutoDisableMe : public engine::ComponentOf<AutoDisableMe> {
public:
    std::string_view typeName() const override { return "AutoDisableMe"; }
    void onAttach() override { enableFixedUpdate(); }
    void onCloned(const engine::CloneMap& map) override;
    void fixedUpdate(float dt) override;

    engine::Image* imageCheck = nullptr;
};
