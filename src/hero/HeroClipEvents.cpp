/*
 * Passes the balloon events of the hero's clips up to the HeroController on a parent object,
 * looked up anew for each event. An event without a controller above it is dropped. The registered
 * names are what the clips call.
 */
#include "hero/HeroClipEvents.h"

#include "hero/HeroController.h"
#include "platform/scene/SceneObject.h"

void HeroClipEvents::RegisterOperations(engine::Operations<HeroClipEvents>& ops) {
    ops.add("FlyBalloon", &HeroClipEvents::FlyBalloon);
    ops.add("SetFallBalloon", &HeroClipEvents::SetFallBalloon);
    ops.add("DestroyBalloon", &HeroClipEvents::DestroyBalloon);
}

HeroController* HeroClipEvents::Hero() const { return object().getComponentInParent<HeroController>(); }

void HeroClipEvents::FlyBalloon() {
    if (HeroController* hero = Hero()) hero->FlyBalloon();
}

void HeroClipEvents::SetFallBalloon() {
    if (HeroController* hero = Hero()) hero->SetFallBalloon();
}

void HeroClipEvents::DestroyBalloon() {
    if (HeroController* hero = Hero()) hero->DestroyBalloon();
}
