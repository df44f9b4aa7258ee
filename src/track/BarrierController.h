#pragma once
// An obstacle of a segment that draws whether it appears, moves towards the
// hero once near (trains), hides once passed and may sound its horn.
#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

class BarrierController : public engine::ComponentOf<BarrierController> {
public:
    std::string_view typeName() const override { return "BarrierController"; }
    static void RegisterOperations(engine::Operations<BarrierController>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;
    void onCloned(const engine::CloneMap& map) override {
        map.remap(objectOther);
        map.remap(listLights);
    }

    void CallStart();
    void ResetBarrier() { startNow = false; }

    float lengthBarrier = 0;
    int percentShow = 100;
    float speedMove = 0;  // per physics step, times the game speed; negative runs towards the hero
    engine::SceneObject* objectOther = nullptr;
    float farMoreHide = 0;
    engine::SceneObject* listLights = nullptr;
    std::string audioHorn;  // clip name; empty for none
    int percentPlay = 100;
    float distancePlay = 70.0f;
    bool statusPlay = false;
    bool startNow = false;

private:
    void Hide();
    void DecideHorn();
};
