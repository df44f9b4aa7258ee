/*
 * Draws round sprites as instanced quads. Both public draw methods fill instances_ with a centre,
 * half size and colour per sprite, then call draw, which uploads the list and issues one call.
 * Shadows span the world x and z axes, particles the camera's right and up. instances_ is shared
 * scratch, so each method clears or overwrites it first. init must succeed before anything is
 * drawn.
 */
#include "platform/render/gl/SpritePass.h"

#include <algorithm>
#include <cstddef>

#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/RenderScene.h"
#include "platform/render/gl/Shaders.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace engine {

SpritePass::~SpritePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (corners_) glDeleteBuffers(1, &corners_);
}

bool SpritePass::init() {
    if (!program_.build("sprite", shaders::spriteVertex().c_str(), shaders::spriteFragment().c_str())) return false;
    viewUniforms_.locate(program_);
    axisU_ = program_.uniform("uAxisU");
    axisV_ = program_.uniform("uAxisV");
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &corners_);
    instanceBuffer_.create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    glEnableVertexAttribArray(1);
    // Reads four floats from centre on, so halfSize arrives as the fourth component; the two
    // members must stay adjacent and in this order. The divisor of 1 steps this once per sprite,
    // while attribute 0 steps per corner.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, centre)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    instances_.reserve(4096);
    return true;
}

void SpritePass::drawShadows(const RenderScene& scene, const FrameView& frame) {
    instances_.clear();
    const Color& shade = frame.settings->shadowColor;
    for (const BlobShadow* s : scene.shadows()) {
        if (!(frame.cullingMask & Layers::bit(s->object().layer()))) continue;
        Vec3 scale = s->transform().lossyScale();
        // The quad lies flat, so the height scale is ignored: radius 0.5 under scale (2, 5, -3)
        // gives a half size of 1.5.
        float half = s->radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
        instances_.push_back({s->transform().position(), half, {shade.r, shade.g, shade.b, std::clamp(s->opacity, 0.0f, 1.0f)}});
    }
    draw(frame, {1, 0, 0}, {0, 0, 1}, false);
}

void SpritePass::drawParticles(const ParticleSystem* particles, const FrameView& frame) {
    if (!particles) return;
    for (bool additive : {false, true}) {
        instances_.clear();
        for (const ParticleEmitter* e : particles->emitters()) {
            if (e->additive != additive || !(frame.cullingMask & Layers::bit(e->object().layer()))) continue;
            for (const Particle& p : e->particles()) {
                float life = p.life();
                instances_.push_back({p.position, e->sizeAt(life) * 0.5f, e->colorAt(life)});
            }
        }
        // Blended ones go back to front; added light does not care about order.
        if (!additive)
            std::sort(instances_.begin(), instances_.end(), [&](const Instance& a, const Instance& b) {
                // View z grows away from the camera, so a sprite at z 9 is drawn before one at z
                // 4.
                return frame.view.transformPoint(a.centre).z > frame.view.transformPoint(b.centre).z;
            });
        draw(frame, frame.right, frame.up, additive);
    }
}

void SpritePass::warm(const FrameView& frame) {
    // draw returns early on an empty list, so one value-initialised instance is put in.
    instances_.assign(1, {});
    for (bool additive : {false, true}) draw(frame, frame.right, frame.up, additive);
    instances_.clear();
}

void SpritePass::draw(const FrameView& frame, Vec3 axisU, Vec3 axisV, bool additive) {
    if (instances_.empty()) return;
    instanceBuffer_.upload(instances_.data(), instances_.size() * sizeof(Instance));
    program_.use();
    viewUniforms_.apply(frame);
    viewUniforms_.setCurved(frame.settings->curvedWorld.enabled);
    glUniform3f(axisU_, axisU.x, axisU.y, axisU.z);
    glUniform3f(axisV_, axisV.x, axisV.y, axisV.z);
    glEnable(GL_DEPTH_TEST);
    // Sprites are tested against depth but write none, so overlapping quads do not cut each other
    // off. The mask is set back at the end because glClear obeys it and would otherwise leave the
    // depth buffer uncleared.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour 0.8 at alpha 0.5 over 0.3 gives 0.7 when added and 0.55 when blended. The additive
    // case keeps the target's alpha as it was.
    if (additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
