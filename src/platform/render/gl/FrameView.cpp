#include "platform/render/gl/FrameView.h"

#include "platform/render/gl/GlProgram.h"

namespace engine {

void ViewUniforms::locate(const GlProgram& p) {
    view_ = p.uniform("uView");
    projection_ = p.uniform("uProjection");
    curve_ = p.uniform("uCurve");
    curved_ = p.uniform("uCurved");
    fogColor_ = p.uniform("uFogColor");
    fogLine_ = p.uniform("uFogLine");
}

namespace {
constexpr float kHardFogSlope = 1e6f;  // fog with no ramp: clear before its start, solid after

// Visibility as slope and offset in depth: 1 before the fog starts, 0 past its end.
Vec2 fogLine(const Fog& fog) {
    if (!fog.enabled) return {0, 1};
    if (fog.end <= fog.start) return {-kHardFogSlope, fog.start * kHardFogSlope};
    float slope = -1.0f / (fog.end - fog.start);
    return {slope, -fog.end * slope};
}
}  // namespace

void ViewUniforms::apply(const FrameView& f) const {
    glUniformMatrix4fv(view_, 1, GL_FALSE, f.view.m);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, f.projection.m);
    const CurvedWorld& c = f.settings->curvedWorld;
    glUniform4f(curve_, c.bendX, c.bendY, c.biasX, c.biasY);
    glUniform1i(curved_, 0);
    const Fog& fog = f.settings->fog;
    glUniform3f(fogColor_, fog.color.r, fog.color.g, fog.color.b);
    Vec2 line = fogLine(fog);
    glUniform2f(fogLine_, line.x, line.y);
}

}  // namespace engine
