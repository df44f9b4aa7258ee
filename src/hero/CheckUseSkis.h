#pragma once
// On the menu hero: shows the hoverboard it carries while the player owns
// boards and none is attached to the board bone.
#include "platform/scene/Component.h"

class CheckUseSkis : public engine::ComponentOf<CheckUseSkis> {
public:
    std::string_view typeName() const override { return "CheckUseSkis"; }
    void onAttach() override { enableFixedUpdate(); }
    void onCloned(const engine::CloneMap& map) override;
    void fixedUpdate(float step) override;

    engine::SceneObject* boneControllSkis = nullptr;
    engine::SceneObject* meshShowSkis = nullptr;
};
