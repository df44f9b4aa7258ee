/*
 * Draws the sky gradient as one triangle, turning screen positions back into view directions with
 * the inverse of projection times view. init has to succeed in a current GL context before draw.
 * Depth writes are on again when draw returns, but blending and face culling stay off.
 */
#include "platform/render/gl/SkyPass.h"

#include "platform/render/gl/Shaders.h"

namespace engine {

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init() {
    if (!program_.build("sky", shaders::skyVertex().c_str(), shaders::skyFragment().c_str())) return false;
    inverse_ = program_.uniform("uInverseViewProjection");
    top_ = program_.uniform("uTop");
    horizon_ = program_.uniform("uHorizon");
    bottom_ = program_.uniform("uBottom");
    // It holds no attributes, yet the core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &vao_);
    return true;
}

void SkyPass::draw(const FrameView& frame) {
    const Sky& sky = frame.settings->sky;
    Mat4 inverse = (frame.projection * frame.view).inverse();
    program_.use();
    glUniformMatrix4fv(inverse_, 1, GL_FALSE, inverse.m);
    glUniform3f(top_, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(horizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform3f(bottom_, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    // Drawn after the opaque meshes, the sky shades only the pixels they left empty.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // glClear obeys the depth mask too, so a mask left off would stop later depth clears.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
