/*
 * Plays the clip on the first entry of Modules::audioSource that resolves to an object with a
 * OneShotPool, passing over entries that do not.
 */
#include "hero/HeroSound.h"

#include "core/Modules.h"
#include "platform/audio/OneShotPool.h"
#include "platform/scene/SceneObject.h"

void PlayHeroSound(const engine::ClipRef& clip) {
    if (!clip) return;
    for (engine::Handle h : Modules::audioSource) {
        engine::SceneObject* o = Modules::Resolve(h);
        auto* pool = o ? o->getComponent<engine::OneShotPool>() : nullptr;
        if (!pool) continue;
        pool->play(clip);
        return;
    }
}
