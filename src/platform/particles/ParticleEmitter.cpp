/*
 * Ages and moves the live particles, then adds the ones that fell due, so a new particle takes its
 * first step in the following call. play() and stop() mostly set flags that simulate() acts on.
 * emitting_ covers the birth of particles, while playing_ lasts until the remaining ones have
 * died.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {
constexpr int kMaxPool = 10000;

// Any unit vector perpendicular to `axis`.
Vec3 perpendicular(Vec3 axis) {
    // Crossing with a nearly parallel vector would give almost zero length, so a steep axis uses x
    // instead of y.
    Vec3 other = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    return cross(axis, other).normalized();
}
}  // namespace

void ParticleEmitter::onAttach() {
    if (maxParticles < 0 || maxParticles > kMaxPool) {
        logWarn("ParticleEmitter on '{}': maxParticles {} out of 0..{}; using 200", object().name(), maxParticles, kMaxPool);
        maxParticles = 200;
    }
    particles_.reserve(static_cast<size_t>(maxParticles));
    // The instance id gives each emitter its own random sequence.
    random_.seed(0x9e3779b97f4a7c15ull ^ object().instanceId());
}

void ParticleEmitter::onEnable() {
    ParticleSystem::of(world()).add(*this);
    // Decided at the next step, so scene code may still set playOnEnable after adding the emitter.
    autoPlayPending_ = true;
}

void ParticleEmitter::onDisable() {
    ParticleSystem::of(world()).remove(*this);
    particles_.clear();
    playing_ = emitting_ = autoPlayPending_ = false;
}

void ParticleEmitter::play() {
    autoPlayPending_ = false;
    // Calling play() while emitting changes nothing; after stop() it restarts the cycle and keeps
    // the particles still flying.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    // Bursts at time 0 leave with the next step, so an emitter configured
    // after play() still fires them.
    justStarted_ = true;
}

void ParticleEmitter::stop() {
    emitting_ = false;
    if (particles_.empty()) playing_ = false;
}

float ParticleEmitter::sizeAt(float life) const { return lerp(startSize, endSize, clamp01(life)); }
Color ParticleEmitter::colorAt(float life) const { return lerp(startColor, endColor, clamp01(life)); }

void ParticleEmitter::emitDue(float from, float to) {
    // The start is excluded and the end included, so a burst on the border of two steps fires
    // once.
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) emit(b.count);
}

void ParticleEmitter::emit(int count) {
    Vec3 origin = transform().position();
    Vec3 axis = transform().transformDirection(direction).normalized();
    if (axis.lengthSquared() == 0) axis = {0, 1, 0};
    Vec3 side = perpendicular(axis), up = cross(axis, side);
    float maxTilt = std::clamp(spreadDegrees, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && particles_.size() < static_cast<size_t>(maxParticles); ++i) {
        float tilt = random_.range(0.0f, maxTilt), turn = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
        // Tilt leans away from the axis and turn goes around it; side and up span the plane across
        // the axis.
        Vec3 dir = axis * std::cos(tilt) + (side * std::cos(turn) + up * std::sin(turn)) * std::sin(tilt);
        Particle p;
        p.position = origin + dir * random_.range(0.0f, std::max(radius, 0.0f));
        p.velocity = dir * random_.range(startSpeedMin, std::max(startSpeedMin, startSpeedMax));
        p.lifetime = std::max(lifetime, 0.001f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::simulate(float dt) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnEnable) play();
    }
    if (!playing_ || dt <= 0) return;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that it is stepped too. Order in
            // the pool is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        float cycle = std::max(duration, 0.001f);
        float from = justStarted_ ? -1.0f : time_, to = time_ + dt;
        justStarted_ = false;
        // At rate 10 and dt 0.25, 2.5 particles are due: 2 leave now and 0.5 carries over, so the
        // next step emits 3.
        rateCarry_ += std::max(rate, 0.0f) * dt;
        int owed = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(owed);
        emit(owed);
        emitDue(from, std::min(to, cycle));
        if (to >= cycle) {
            if (loop) {
                // With a cycle of 1, going from 0.9 by 0.2 fires bursts up to 1, then wraps to 0.1
                // and fires those from 0 to 0.1.
                to -= cycle;
                emitDue(-1, to);
            } else {
                emitting_ = false;
            }
        }
        time_ = to;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
