#pragma once
// GLSL sources of the renderer (OpenGL 3.3 core).
#include <string>

namespace engine::shaders {

// Meshes: instanced placement, curved world, directional light, ambient, fog;
// or, for `shadow`, flattened onto the ground in one colour. Sampling and
// cutting out are left out of the variants that need neither, so opaque
// pixels pay for no texture and no discard (which would make the driver shade
// a pixel before knowing whether the depth test hides it).
struct MeshShader {
    bool shadow = false;
    bool textured = false;
    bool cutout = false;
};
std::string meshVertex(MeshShader kind);
std::string meshFragment(MeshShader kind);
// Soft round quads: particles (facing the camera) and blob shadows (lying flat).
std::string spriteVertex();
std::string spriteFragment();
// The sky gradient behind everything.
std::string skyVertex();
std::string skyFragment();
// UI: screen-space triangles with a texture and a vertex colour.
std::string uiVertex();
std::string uiFragment();

}  // namespace engine::shaders
