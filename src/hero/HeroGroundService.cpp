/*
 * Forwards ground-height queries to the last hero that called Serve, without owning it; Forget
 * from another hero changes nothing, and with no hero set the answer is 0.
 */
#include "hero/HeroGroundService.h"

#include "hero/HeroController.h"
#include "platform/core/ServiceSlot.h"

HeroGroundService& HeroGroundService::Instance() {
    static HeroGroundService service;
    return service;
}

void HeroGroundService::Serve(const HeroController* hero) {
    hero_ = hero;
    engine::ServiceSlot<HeroGround>::install(this);
}

void HeroGroundService::Forget(const HeroController* hero) {
    if (hero_ != hero) return;
    hero_ = nullptr;
    engine::ServiceSlot<HeroGround>::install(nullptr);
}

float HeroGroundService::GetGroundNear() const { return hero_ ? hero_->GetGroundNear() : 0.0f; }
