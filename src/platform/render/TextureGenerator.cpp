/*
 * Computes pictures from formulas. Apart from solid, which fills directly, each generator gives
 * paint a function from pixel position to colour, and paint raises the size to at least 1 and
 * calls it for every pixel.
 */
#include "platform/render/TextureGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/MathUtil.h"

namespace engine::textures {
namespace {
int atLeastOne(int v) { return std::max(v, 1); }

template <class Fn>
Picture paint(int width, int height, Fn&& colourAt) {
    Picture p(atLeastOne(width), atLeastOne(height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.setPixel(x, y, colourAt(x, y));
    return p;
}

float smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

Picture solid(int width, int height, Color c) { return Picture(atLeastOne(width), atLeastOne(height), c); }

Picture checker(int width, int height, int cell, Color a, Color b) {
    cell = atLeastOne(cell);
    // With cell 8, pixel (8, 0) sums to 1 and gets b, while (8, 8) sums to 2 and gets a.
    return paint(width, height, [&](int x, int y) { return ((x / cell + y / cell) % 2 == 0) ? a : b; });
}

Picture stripes(int width, int height, int band, Color a, Color b, bool vertical) {
    band = atLeastOne(band);
    return paint(width, height, [&](int x, int y) { return (((vertical ? x : y) / band) % 2 == 0) ? a : b; });
}

Picture noise(int width, int height, float cellPixels, Color a, Color b, uint64_t seed) {
    cellPixels = std::max(cellPixels, 1.0f);
    // Each pixel reads the grid point to its right and the one below, so the grid must reach past
    // the last cell. Width 64 with cells of 16 gives 6 columns; pixel 63 reads columns 3 and 4.
    int gw = static_cast<int>(std::ceil(static_cast<float>(atLeastOne(width)) / cellPixels)) + 2;
    int gh = static_cast<int>(std::ceil(static_cast<float>(atLeastOne(height)) / cellPixels)) + 2;
    Random random(seed);
    std::vector<float> grid(static_cast<size_t>(gw * gh));
    for (float& g : grid) g = random.value();
    auto at = [&](int gx, int gy) { return grid[static_cast<size_t>(gy * gw + gx)]; };
    return paint(width, height, [&](int x, int y) {
        float fx = static_cast<float>(x) / cellPixels, fy = static_cast<float>(y) / cellPixels;
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = smooth(fx - static_cast<float>(ix)), ty = smooth(fy - static_cast<float>(iy));
        float top = lerp(at(ix, iy), at(ix + 1, iy), tx);
        float bottom = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
        return lerp(a, b, lerp(top, bottom, ty));
    });
}

Picture verticalGradient(int width, int height, Color top, Color bottom) {
    int h = atLeastOne(height);
    // Dividing by h - 1 makes the last row exactly `bottom`; a single row would divide by zero, so
    // it takes `top`.
    return paint(width, h, [&](int, int y) { return lerp(top, bottom, h == 1 ? 0.0f : static_cast<float>(y) / static_cast<float>(h - 1)); });
}

Picture radial(int size, Color centre, Color edge) {
    int s = atLeastOne(size);
    float half = static_cast<float>(s) * 0.5f;
    return paint(s, s, [&](int x, int y) {
        // Measuring from pixel centres keeps the picture symmetric: at size 4, columns 0 and 3 lie
        // at -0.75 and 0.75.
        float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
        return lerp(centre, edge, smooth(clamp01(std::sqrt(dx * dx + dy * dy))));
    });
}

Picture roundedRect(int width, int height, int radius, Color fill) {
    int w = atLeastOne(width), h = atLeastOne(height);
    float r = static_cast<float>(std::clamp(radius, 0, std::min(w, h) / 2));
    // Sharing the fill's colour means edge pixels differ only in alpha and show no dark fringe.
    Color clear{fill.r, fill.g, fill.b, 0};
    return paint(w, h, [&](int x, int y) {
        // Distance outside the inner rectangle whose corners are the arc centres.
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        float dx = std::max({r - px, px - (static_cast<float>(w) - r), 0.0f});
        float dy = std::max({r - py, py - (static_cast<float>(h) - r), 0.0f});
        // The edge fades over one pixel: with radius 8, distance 7.5 is full, 8 is half and 8.5 is
        // empty. Radius 0 is handled apart because the formula would give 0.5 everywhere inside.
        float coverage = r < 1 ? 1.0f : clamp01(r + 0.5f - std::sqrt(dx * dx + dy * dy));
        return lerp(clear, fill, coverage);
    });
}

}  // namespace engine::textures
