#pragma once
// A particle effect: particles born at the object (by rate and bursts), flying
// with a start speed inside a cone, pulled by gravity, changing size and colour
// over their life. Simulated by the ParticleSystem in world space (a moving
// emitter leaves a trail), drawn as camera-facing billboards. Headless the
// timing is the same.
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    // 0 at birth, 1 at death.
    float life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
public:
    std::string_view typeName() const override { return "ParticleEmitter"; }

    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 10;
    };

    float duration = 1;       // seconds of one cycle
    bool loop = false;
    bool playOnEnable = true;  // starts with the first frame after it is enabled
    float rate = 0;           // particles per second while emitting
    std::vector<Burst> bursts;
    float lifetime = 1;       // seconds
    float startSpeedMin = 2, startSpeedMax = 4;
    Vec3 direction{0, 1, 0};  // cone axis, in the object's space
    float spreadDegrees = 25; // half angle of the cone
    float radius = 0;         // particles start this far from the centre at most
    float startSize = 0.3f, endSize = 0.1f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vec3 gravity{0, -9.81f, 0};
    int maxParticles = 200;   // the pool; bursts beyond it are cut
    bool additive = false;    // particles add their light (sparks, glows) instead of covering

    void play();
    // Stops emitting; the particles out there finish their lives.
    void stop();
    // Playing from play() until stop(), or for a non-looping effect until its
    // cycle is over and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }
    float sizeAt(float life) const;
    Color colorAt(float life) const;

    // Advances the effect; called by the ParticleSystem each frame.
    void simulate(float dt);

    void onAttach() override;
    void onEnable() override;
    void onDisable() override;

private:
    void emit(int count);
    void emitDue(float from, float to);

    std::vector<Particle> particles_;
    Random random_{0x9e3779b97f4a7c15ull};
    float time_ = 0;        // seconds into the current cycle
    float rateCarry_ = 0;   // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool justStarted_ = false;
    bool autoPlayPending_ = false;
};

}  // namespace engine
