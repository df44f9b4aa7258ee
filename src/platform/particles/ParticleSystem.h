#pragma once
// Runs every enabled ParticleEmitter of a World once per frame, in scaled time.
#include <vector>

#include "platform/scene/System.h"

namespace engine {

class ParticleEmitter;

class ParticleSystem : public System {
public:
    // The World's particle system, made on first use.
    static ParticleSystem& of(World& world);

    void add(ParticleEmitter& e) { emitters_.push_back(&e); }
    void remove(ParticleEmitter& e);
    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }

    void frame(World& world, float dt) override;

private:
    std::vector<ParticleEmitter*> emitters_;
};

}  // namespace engine
