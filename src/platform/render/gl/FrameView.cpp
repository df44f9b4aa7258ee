#include "platform/render/gl/FrameView.h"

#include "platform/render/gl/GlProgram.h"

namespace engine {

void ViewUniforms::locate(const GlProgram& p) {
    view_ = p.uniform("uView");
    projection_ = p.uniform("uProjection");
    curve_ = p.uniform("uCurve");
    curved_ = p.uniform("uCurved");
    fogColor_ = p.uniform("uFogColor");
    fogRange_ = p.uniform("uFogRange");
}

void ViewUniforms::apply(const FrameView& f) const {
    glUniformMatrix4fv(view_, 1, GL_FALSE, f.view.m);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, f.projection.m);
    const CurvedWorld& c = f.settings->curvedWorld;
    glUniform4f(curve_, c.bendX, c.bendY, c.biasX, c.biasY);
    glUniform1i(curved_, 0);
    const Fog& fog = f.settings->fog;
    glUniform3f(fogColor_, fog.color.r, fog.color.g, fog.color.b);
    glUniform3f(fogRange_, fog.start, fog.end, fog.enabled ? 1.0f : 0.0f);
}

}  // namespace engine
