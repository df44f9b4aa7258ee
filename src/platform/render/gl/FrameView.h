#pragma once
// What every 3D pass of one camera needs: its matrices and axes, and the
// scene-wide fog and bend; plus the uniforms all 3D shaders share.
#include <epoxy/gl.h>

#include "platform/math/Mat4.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ViewVolume.h"

namespace engine {

class GlProgram;

struct FrameView {
    Mat4 view, projection;
    Vec3 position, right, up;
    uint32_t cullingMask = 0;
    ViewVolume volume;
    const RenderSettings* settings = nullptr;
};

// The view, projection, bend and fog uniforms of a 3D program.
class ViewUniforms {
public:
    void locate(const GlProgram& program);
    void apply(const FrameView& frame) const;
    // Bend on or off for the next draws (per renderer).
    void setCurved(bool on) const { glUniform1i(curved_, on ? 1 : 0); }

private:
    GLint view_ = -1, projection_ = -1, curve_ = -1, curved_ = -1, fogColor_ = -1, fogLine_ = -1;
};

}  // namespace engine
