/*
 * Compiles one variant of the mesh shaders and feeds it uniforms at two rates: begin once per
 * camera, then setMaterial for the materials drawn under it. The flags kept by build decide which
 * uniforms the later calls touch, so build has to succeed first. setMaterial binds no program
 * itself; begin or use must have made this one current.
 */
#include "platform/render/gl/MeshProgram.h"

#include "platform/render/Material.h"
#include "platform/render/gl/GpuCache.h"

namespace engine {

bool MeshProgram::build(shaders::MeshShader kind) {
    kind_ = kind;
    if (!program_.build(kind.shadow ? "mesh shadow" : "mesh", shaders::meshVertex(kind).c_str(), shaders::meshFragment(kind).c_str()))
        return false;
    view_.locate(program_);
    color_ = program_.uniform("uColor");
    texture_ = program_.uniform("uTexture");
    textureScale_ = program_.uniform("uTextureScale");
    cutoff_ = program_.uniform("uCutoff");
    lightDirection_ = program_.uniform("uLightDirection");
    lightColor_ = program_.uniform("uLightColor");
    ambient_ = program_.uniform("uAmbient");
    flatten_ = program_.uniform("uFlatten");
    return true;
}

void MeshProgram::begin(const FrameView& frame, const MeshLight& light, const Mat4& flatten) const {
    program_.use();
    view_.apply(frame);
    // The shadow variant declares no light uniforms: one colour and the flattening matrix are
    // enough, so it returns before the lighting.
    if (kind_.shadow) {
        glUniformMatrix4fv(flatten_, 1, GL_FALSE, flatten.m);
        const Color& s = frame.settings->shadowColor;
        glUniform4f(color_, s.r, s.g, s.b, s.a);
        return;
    }
    glUniform3f(lightDirection_, light.direction.x, light.direction.y, light.direction.z);
    glUniform3f(lightColor_, light.color.r, light.color.g, light.color.b);
    const Color& amb = frame.settings->ambient;
    glUniform3f(ambient_, amb.r, amb.g, amb.b);
    if (kind_.textured) glUniform1i(texture_, 0);
}

void MeshProgram::setMaterial(const Material& m, GpuCache& gpu) const {
    if (kind_.cutout) glUniform1f(cutoff_, m.getFloat("_Cutoff", 0));
    // The cutoff is set above this return because an untextured cut-out variant still tests its
    // vertex alpha against it.
    if (!kind_.textured) return;
    glUniform1f(textureScale_, m.getFloat("_TextureScale", 1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.texture(m.texture.get()));
}

}  // namespace engine
