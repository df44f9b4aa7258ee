#pragma once
// Pulls coins in: on the magnet model every coin in reach flies to the
// magnet; on the power sneakers and the hoverboard only coins in the hero's
// lane that it has already passed over fly to the hero. Scans at most ten
// times a second.
#include <vector>

#include "core/GameTypes.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
}

class MagnetController : public engine::ComponentOf<MagnetController> {
public:
    MagnetController() = default;
    MagnetController(const MagnetController& o);
    std::string_view typeName() const override { return "MagnetController"; }
    void onAttach() override;
    void fixedUpdate(float step) override;

    // Starts `coinSet` flying to `objectFollow`.
    void SetupCoins(engine::SceneObject& coinSet, engine::SceneObject& objectFollow) const;

    float radiusMagnet = 10.0f;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;

    static constexpr double kScanInterval = 0.1;
    static constexpr float kLaneHalfWidth = 0.5f;

private:
    bool Active() const;
    static bool Qualifies(const engine::Collider& collider);
    static bool PassedInLane(const engine::SceneObject& coin, const engine::SceneObject& hero);

    double lastScan_ = -1;
    std::vector<engine::Collider*> found_;
};
