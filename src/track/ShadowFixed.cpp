/*
 * Casts a ray straight down each frame and moves one shadow instance to the hit point. The
 * instance is made on first need and kept by handle, since it hangs under a page and can vanish
 * without this component; an unresolved handle simply leads to a new one.
 */
#include "track/ShadowFixed.h"

#include "core/Modules.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void ShadowFixed::RegisterOperations(engine::Operations<ShadowFixed>& ops) {
    ops.add("RemoveShadow", &ShadowFixed::RemoveShadow);
    ops.add("SetActiveShadow", &ShadowFixed::SetActiveShadow);
}

void ShadowFixed::RemoveShadow() {
    if (engine::SceneObject* s = world().resolve(shadowShow)) s->destroy();
    shadowShow = {};
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (engine::SceneObject* s = world().resolve(shadowShow)) s->setActive(value);
}

void ShadowFixed::Hide() { SetActiveShadow(false); }

void ShadowFixed::update(float) {
    engine::SceneObject* mainPage = Modules::Resolve(Modules::containMainGame);
    engine::SceneObject* recordPage = Modules::Resolve(Modules::containHighScore);
    bool recordShown = recordPage && recordPage->activeInHierarchy();
    // With neither page shown the shadow is left as it is, and no ray is cast.
    if (!recordShown && !(mainPage && mainPage->activeInHierarchy())) return;
    if (Modules::statusGame == StatusGame::bonusEffect) return Hide();
    auto* physics = world().system<engine::PhysicsWorld>();
    // Without a separate ray point the ray starts at this object itself.
    const engine::SceneObject& from = pointRaycast ? *pointRaycast : object();
    std::optional<engine::RaycastHit> found =
        physics ? physics->raycast(from.transform().position(), {0, -1, 0}, kReach, colliderAllow) : std::nullopt;
    if (!found) return Hide();
    hit = *found;
    engine::SceneObject* shadow = world().resolve(shadowShow);
    if (!shadow) {
        if (!fakeShadow) return;
        // The record page takes precedence when both pages are shown.
        engine::SceneObject* parent = recordShown ? recordPage : mainPage;
        shadow = &world().instantiate(*fakeShadow, engine::World::Placement{parent, hit.point, {}, true});
        shadow->setActive(true);
        shadowShow = shadow->handle();
    } else if (!shadow->activeSelf()) {
        shadow->setActive(true);
    }
    // The small lift keeps the shadow from lying in the same plane as the ground, where the two
    // would flicker.
    shadow->transform().setPosition(hit.point + engine::Vec3{0, kLift, 0});
}
