#pragma once
// A few sound players shared by short sounds: each sound takes the first
// player that is not playing, or cuts the first one when all are busy, so a
// sound never creates a player.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace engine {

class OneShotPool : public ComponentOf<OneShotPool> {
public:
    std::string_view typeName() const override { return "OneShotPool"; }
    // Uses the AudioSources of this object, adding players up to `size`
    // (set `size` before the object is active).
    void onAttach() override;

    int size = 6;
    // The player used, or nullptr when there is no clip or no player.
    AudioSource* play(const ClipRef& clip, float pitch = 1.0f);
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    std::vector<AudioSource*> sources_;
};

// The first source that is not playing, else the first; nullptr for none.
AudioSource* pickFreeSource(const std::vector<AudioSource*>& sources);

}  // namespace engine
