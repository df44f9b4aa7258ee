#pragma once
// Soft round quads in the 3D view, one instanced call per kind: particles turned
// to face the camera and blob shadows lying flat on the ground.
#include <epoxy/gl.h>

#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/gl/FrameView.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/StreamBuffer.h"

namespace engine {

class RenderScene;
class ParticleSystem;

class SpritePass {
public:
    SpritePass() = default;
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    bool init();
    void drawShadows(const RenderScene& scene, const FrameView& frame);
    void drawParticles(const ParticleSystem* particles, const FrameView& frame);
    // Draws one sprite of each blend (under an empty scissor, as MeshPass::warm).
    void warm(const FrameView& frame);

private:
    struct Instance {
        Vec3 centre;
        float halfSize;
        Color color;
    };
    // Additive sprites add their light (sparks, glows); the others cover what is behind.
    void draw(const FrameView& frame, Vec3 axisU, Vec3 axisV, bool additive);

    GlProgram program_;
    ViewUniforms viewUniforms_;
    GLint axisU_ = -1, axisV_ = -1;
    GLuint vao_ = 0, corners_ = 0;
    StreamBuffer instanceBuffer_;
    std::vector<Instance> instances_;
};

}  // namespace engine
