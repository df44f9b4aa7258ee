#pragma once
// GLSL sources of the renderer (OpenGL 3.3 core).
#include <string>

namespace engine::shaders {

// Meshes: instanced placement, curved world, directional light, ambient, fog;
// also the flattened planar shadows.
std::string meshVertex();
std::string meshFragment();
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
