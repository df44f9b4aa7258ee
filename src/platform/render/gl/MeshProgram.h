#pragma once
// One variant of the mesh shaders (see shaders::MeshShader) with its uniform
// locations.
#include <epoxy/gl.h>

#include "platform/math/Mat4.h"
#include "platform/render/gl/FrameView.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

class GpuCache;
class Material;

// The scene's directional light as the lit variants take it.
struct MeshLight {
    Vec3 direction{0, 1, 0};  // towards the light
    Color color{0, 0, 0, 1};
};

class MeshProgram {
public:
    bool build(shaders::MeshShader kind);
    const shaders::MeshShader& kind() const { return kind_; }
    // Binds the program and sets what holds for a whole camera: matrices,
    // fog, bend, and the light (lit variants) or the flattening and the
    // shadow colour (the shadow variant).
    void begin(const FrameView& frame, const MeshLight& light, const Mat4& flatten) const;
    // Binds the program again for a camera already begun.
    void use() const { program_.use(); }
    // The texture and cut-out of textured or cut-out variants (colour and
    // emission come with each instance).
    void setMaterial(const Material& m, GpuCache& gpu) const;
    void setCurved(bool on) const { view_.setCurved(on); }

private:
    shaders::MeshShader kind_;
    GlProgram program_;
    ViewUniforms view_;
    GLint color_ = -1, texture_ = -1, textureScale_ = -1, cutoff_ = -1, lightDirection_ = -1, lightColor_ = -1,
          ambient_ = -1, flatten_ = -1;
};

}  // namespace engine
