#pragma once
// Pictures made by code, for materials and sprites (no art files are shipped).
// Sizes below 1 are raised to 1.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/render/Picture.h"

namespace engine::textures {

Picture solid(int width, int height, Color c);
// Squares of `cell` pixels alternating a and b.
Picture checker(int width, int height, int cell, Color a, Color b);
// Bands of `band` pixels across (vertical stripes) or down (horizontal stripes).
Picture stripes(int width, int height, int band, Color a, Color b, bool vertical = true);
// Smooth value noise between a and b; the same seed gives the same picture.
Picture noise(int width, int height, float cellPixels, Color a, Color b, uint64_t seed);
// From `top` at the first row to `bottom` at the last.
Picture verticalGradient(int width, int height, Color top, Color bottom);
// `centre` in the middle fading to `edge` at the inscribed circle and beyond
// (blob shadows, soft particles, round icons).
Picture radial(int size, Color centre, Color edge);
// A rounded rectangle of `fill` on transparency (buttons, panels).
Picture roundedRect(int width, int height, int radius, Color fill);

}  // namespace engine::textures
