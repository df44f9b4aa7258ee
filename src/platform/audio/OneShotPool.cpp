/*
 * Gathers an object's audio sources when attached and plays each sound on one chosen by
 * pickFreeSource(), which may cut off the sound on the first.
 */
#include "platform/audio/OneShotPool.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace engine {

void OneShotPool::onAttach() {
    auto n = static_cast<size_t>(std::clamp(size, 1, 64));
    // Copied pointers would still lead to the original object's players, so the list is rebuilt
    // from this object.
    sources_.clear();
    for (const auto& c : object().components())  // a copied pool brings its players along
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) sources_.push_back(s);
    while (sources_.size() < n) sources_.push_back(&object().addComponent<AudioSource>());
}

AudioSource* OneShotPool::play(const ClipRef& clip, float pitch) {
    if (!clip) return nullptr;
    AudioSource* s = pickFreeSource(sources_);
    if (!s) return nullptr;
    s->clip = clip;
    s->setPitch(pitch);
    s->setLoop(false);
    s->play();
    return s;
}

AudioSource* pickFreeSource(const std::vector<AudioSource*>& sources) {
    for (AudioSource* s : sources)
        if (!s->isPlaying()) return s;
    return sources.empty() ? nullptr : sources.front();
}

}  // namespace engine
