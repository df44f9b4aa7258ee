/*
 * Builds the triangles of a filled image. appendImageTriangles picks the shape for the fill method
 * and adds it to the caller's list without clearing it. fitAspect can shrink the rectangle
 * beforehand, and turnAbout can rotate the finished vertices.
 */
#include "platform/render/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/MathUtil.h"

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct Painter {
    const Rect& r;
    Color color;
    std::vector<UiVertex>& out;
    // One 0..1 coordinate gives both the place and the texture coordinate, so a partial fill crops
    // the picture instead of squeezing it: uv.x 0.25 in a rectangle at 100, 200 wide, lands at
    // 150.
    UiVertex at(Vec2 uv) const { return {{r.x + r.width * uv.x, r.y + r.height * uv.y}, uv, color}; }
};

void appendQuad(const Painter& p, Vec2 uvMin, Vec2 uvMax) {
    UiVertex a = p.at(uvMin), b = p.at({uvMax.x, uvMin.y}), c = p.at(uvMax), d = p.at({uvMin.x, uvMax.y});
    p.out.insert(p.out.end(), {a, b, c, a, c, d});
}

// Where the ray from the centre at `angle` (radians, counter-clockwise from +x)
// leaves the unit square [-1, 1]^2, as a 0..1 image coordinate.
Vec2 squareEdge(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Stretches the direction until its longer component reaches 1: at 45 degrees both are about
    // 0.707, t is 1.414 and the result is the corner (1, 1).
    float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx * t, 0.5f + 0.5f * dy * t};
}

void appendRadial(const Painter& p, const ImageFill& fill) {
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
    float sweep = 2 * kPi * clamp01(fill.amount) * (fill.clockwise ? -1.0f : 1.0f);
    // Break the sweep at the square's corners so every triangle stays inside one side.
    float angle = start;
    UiVertex centre = p.at({0.5f, 0.5f});
    float remaining = std::fabs(sweep), direction = sweep < 0 ? -1.0f : 1.0f;
    while (remaining > 1e-6f) {
        // The next corner lies on an odd multiple of 45 degrees.
        float quarter = kPi / 2;
        float k = (angle - kPi / 4) / quarter;
        // The small offset steps past a corner the angle already sits on, despite rounding. Half a
        // turn clockwise from the top goes from 90 to 45, -45 and -90 degrees: three triangles.
        float next = direction > 0 ? (std::floor(k + 1e-4f) + 1) : (std::ceil(k - 1e-4f) - 1);
        float corner = kPi / 4 + next * quarter;
        float step = std::min(std::fabs(corner - angle), remaining);
        float to = angle + direction * step;
        p.out.insert(p.out.end(), {centre, p.at(squareEdge(angle)), p.at(squareEdge(to))});
        angle = to;
        remaining -= step;
    }
}
}  // namespace

void appendImageTriangles(const Rect& r, const ImageFill& fill, Color color, std::vector<UiVertex>& out) {
    float a = clamp01(fill.amount);
    Painter p{r, color, out};
    switch (fill.method) {
        case FillMethod::None:
            appendQuad(p, {0, 0}, {1, 1});
            break;
        case FillMethod::Horizontal:
            // Origin 1 fills from the far side: amount 0.25 shows u from 0.75 to 1.
            if (fill.origin == 1)
                appendQuad(p, {1 - a, 0}, {1, 1});
            else
                appendQuad(p, {0, 0}, {a, 1});
            break;
        case FillMethod::Vertical:
            if (fill.origin == 1)
                appendQuad(p, {0, 1 - a}, {1, 1});
            else
                appendQuad(p, {0, 0}, {1, a});
            break;
        case FillMethod::Radial360:
            appendRadial(p, fill);
            break;
    }
}

void turnAbout(std::span<UiVertex> vertices, Vec2 centre, float radians) {
    if (radians == 0) return;
    float c = std::cos(radians), s = std::sin(radians);
    for (UiVertex& v : vertices) {
        // A quarter turn about (10, 10) takes (14, 10) to (10, 14); uv stays as it was.
        Vec2 d{v.position.x - centre.x, v.position.y - centre.y};
        v.position = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
    }
}

Rect fitAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.width / aspect;
    // Full width is tried first: aspect 1 in 200 by 100 asks for height 200, so both sides become
    // 100 and x moves in by 50.
    if (h > r.height) {
        h = r.height;
        w = h * aspect;
    }
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace engine
