#include "hero/HeroSound.h"

#include "core/Modules.h"
#include "platform/audio/OneShotPool.h"
#include "platform/scene/SceneObject.h"

void PlayHeroSound(const engine::AudioClip* clip) {
    if (!clip) return;
    for (engine::Handle h : Modules::audioSource) {
        engine::SceneObject* o = Modules::Resolve(h);
        auto* pool = o ? o->getComponent<engine::OneShotPool>() : nullptr;
        if (!pool) continue;
        // The clips live until exit: a non-owning reference is enough.
        pool->play(engine::ClipRef(engine::ClipRef(), clip));
        return;
    }
}
