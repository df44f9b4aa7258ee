/*
 * Moves after ordinary updates; while no hero resolves, the effect stays put.
 */
#include "effects/FollowHero.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"

void FollowHero::lateUpdate(float) {
    if (engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter))
        transform().setPosition(hero->transform().position() + offset);
}
