#pragma once
// Puts a copy of `objectCheck` under its own object when it starts (the
// hoverboard look switch under a pickup's deck).
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class AddChangeMesh : public engine::ComponentOf<AddChangeMesh> {
public:
    std::string_view typeName() const override { return "AddChangeMesh"; }
    void onStart() override;

    const engine::SceneObject* objectCheck = nullptr;  // a template; not owned
};
