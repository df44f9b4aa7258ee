/*
 * Moves a coin toward its target by a bounded distance per physics step until it is within
 * radiusEnd. Attaching takes the coin out of its parent and switches its colliders off; both
 * endings, Arrive and GiveUp, run through GiveUp, which undoes this and hides the coin. Only
 * Arrive adds to Modules::coinPlayer.
 */
#include "hero/MoveToMagnet.h"

#include <cmath>
#include <string>

#include "core/Modules.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;
}

void MoveToMagnet::onAttach() {
    enableFixedUpdate();
    // Kept as a handle because the parent may be gone by the time the flight ends; GiveUp resolves
    // it again.
    if (engine::SceneObject* parent = object().parent()) oldParent_ = parent->handle();
    object().setParent(nullptr, true);
    SetColliderEnabled(false);
    if (auto* item = object().getComponent<ItemInformation>()) item->magnetPull = true;
}

void MoveToMagnet::SetColliderEnabled(bool on) {
    for (const auto& c : object().components())
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) collider->setEnabled(on);
}

void MoveToMagnet::fixedUpdate(float) {
    if (done_) return;
    engine::SceneObject* target = world().resolve(myMagnet);
    if (!target || Modules::statusGame == StatusGame::over) return GiveUp();
    engine::Vec3 to = target->transform().position() - transform().position();
    float gap = to.length();
    // Tested before the division below, so with a radiusEnd of zero or more a zero gap never
    // reaches it.
    if (gap <= radiusEnd) return Arrive();
    engine::Vec3 dir = to * (1.0f / gap);
    // Turns the coin to face its path: a direction of (1, 0, 0) gives a yaw of 90 degrees,
    // straight up a pitch of -90.
    transform().setEuler({-std::asin(dir.y) * kRadToDeg, std::atan2(dir.x, dir.z) * kRadToDeg, 0});
    // A fixed distance per step: the pull keeps its pace whatever the track speed.
    transform().setPosition(transform().position() + dir * std::fmin(speedMove, gap));
}

void MoveToMagnet::Arrive() {
    if (engine::SceneObject* pool = Modules::Resolve(Modules::poolOthers))
        if (auto* effects = pool->getComponent<HighItemsController>())
            effects->PlayEffectEatCoins(transform().position());
    // The coin counts even when the effects pool or the counter text is missing.
    Modules::coinPlayer += 1;
    if (engine::SceneObject* text = Modules::Resolve(Modules::textCoinPlay))
        if (auto* t = text->getComponent<engine::Text>()) t->setText(std::to_string(Modules::coinPlayer));
    GiveUp();
}

void MoveToMagnet::GiveUp() {
    // Set first, so that a further step on this component does nothing and the coin cannot be
    // counted twice.
    done_ = true;
    if (engine::SceneObject* parent = world().resolve(oldParent_)) object().setParent(parent, true);
    SetColliderEnabled(true);
    if (auto* item = object().getComponent<ItemInformation>()) {
        item->ResetItem();
        item->magnetPull = false;
    }
    object().setActive(false);
    // Stays last, since nothing of this component may be used once it is removed.
    object().removeComponent(*this);
}
