/*
 * Looks for coins around its object on a throttled physics step and gives each suitable one a
 * MoveToMagnet, which then does the flying on its own. The object's type decides both whether it
 * may pull at the moment and where the coins go: to this object for the magnet type, to the hero
 * for the others. Active reads the shared flags in Modules, so several controllers can exist while
 * the weaker ones stay idle.
 */
#include "hero/MagnetController.h"

#include <cmath>

#include "core/Modules.h"
#include "hero/MoveToMagnet.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/ItemInformation.h"

namespace {
constexpr size_t kExpectedCoinsInReach = 64;
}

// lastScan_ and found_ are left at their defaults, so a copy scans on its first physics step.
MagnetController::MagnetController(const MagnetController& o)
    : ComponentOf<MagnetController>(o),
      radiusMagnet(o.radiusMagnet),
      speedMove(o.speedMove),
      radiusEnd(o.radiusEnd),
      typeMagnet(o.typeMagnet) {}

void MagnetController::onAttach() {
    enableFixedUpdate();
    found_.reserve(kExpectedCoinsInReach);
}

// The strongest pull wins: the sneakers yield to the coin magnet, the hoverboard to both.
bool MagnetController::Active() const {
    switch (typeMagnet) {
        case TypeMagnet::sneaker: return !Modules::useMagnet;
        case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
        default: return true;
    }
}

bool MagnetController::Qualifies(const engine::Collider& collider) {
    const engine::SceneObject& coin = collider.object();
    auto* item = coin.getComponent<ItemInformation>();
    // A coin that already has a MoveToMagnet is refused, so repeated scans do not stack pulls on
    // it.
    if (!item || item->typeItem != TypeItems::coin || coin.getComponent<MoveToMagnet>()) return false;
    engine::SceneObject* visible = coin.child(0);
    return visible && visible->activeSelf();
}

// The track runs toward negative z: a coin with a smaller z is behind the hero.
bool MagnetController::PassedInLane(const engine::SceneObject& coin, const engine::SceneObject& hero) {
    // With the hero at (0, 2, 0), a coin at (0.4, 1, -3) passes all three tests; at x = 0.6 it is
    // outside the lane.
    engine::Vec3 c = coin.transform().position(), h = hero.transform().position();
    return std::fabs(h.x - c.x) <= kLaneHalfWidth && c.y < h.y && c.z < h.z;
}

void MagnetController::fixedUpdate(float) {
    double now = world().time().time();
    // A negative lastScan_ means no scan yet. After a scan at 2.00 s, a step at 2.08 s returns
    // here and one at 2.12 s scans.
    if (lastScan_ >= 0 && now - lastScan_ < kScanInterval) return;
    lastScan_ = now;
    if (!Active()) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics) return;
    physics->overlapSphere(transform().position(), radiusMagnet, found_);
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    for (engine::Collider* collider : found_) {
        if (!Qualifies(*collider)) continue;
        engine::SceneObject& coin = collider->object();
        // The magnet type needs no hero; the other types pull nothing while the hero does not
        // resolve.
        if (typeMagnet == TypeMagnet::magnet)
            SetupCoins(coin, object());
        else if (hero && PassedInLane(coin, *hero))
            SetupCoins(coin, *hero);
    }
}

void MagnetController::SetupCoins(engine::SceneObject& coinSet, engine::SceneObject& objectFollow) const {
    // The fields are filled in after the component is added, which works because
    // MoveToMagnet::onAttach reads none of them.
    auto& pull = coinSet.addComponent<MoveToMagnet>();
    pull.myMagnet = objectFollow.handle();
    pull.speedMove = speedMove;
    pull.radiusEnd = radiusEnd;
}
