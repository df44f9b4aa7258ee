#pragma once
// A piece of the bonus road that, once the hero steps on it, dips, bounces
// back, waits a moment and drops away. While it drops it is no ground.
#include "platform/math/Vec.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

class BonusRoadDown : public engine::ComponentOf<BonusRoadDown> {
public:
    std::string_view typeName() const override { return "BonusRoadDown"; }
    static void RegisterOperations(engine::Operations<BonusRoadDown>& ops);
    void onAttach() override;
    void onEnable() override;
    void onStart() override;
    void update(float dt) override;
    void onCloned(const engine::CloneMap& map) override { map.remap(parentTran); }
    void onCollisionEnter(const engine::Collision& contact) override;

    // The reaction to a physics contact with `other`.
    void OnTouched(const engine::SceneObject& other);
    bool GetStatusTrap() const { return startRunTrap; }
    void StartTrap();

    engine::SceneObject* parentTran = nullptr;
    engine::Vec2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16.0f;
    float speedDownEnd = 8.0f;
    float speedDownTrap = 70.0f;
    int percentPlay = 100;
    bool statusRun = false;
    float runStart = 0, runEnd = 0, runTrap = 0;
    bool startRunStart = false, startRunEnd = false, startRunTrap = false;

private:
    void MoveDown(float amount);

    engine::Vec3 origin_{};  // where the moved piece belongs in its segment, taken when first laid
    bool hasOrigin_ = false;
};
