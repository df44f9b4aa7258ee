#include "platform/render/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/MathUtil.h"

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

UiPoint at(const Rect& r, Vec2 uv) { return {{r.x + r.width * uv.x, r.y + r.height * uv.y}, uv}; }

void appendQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, std::vector<UiPoint>& out) {
    UiPoint a = at(r, uvMin), b = at(r, {uvMax.x, uvMin.y}), c = at(r, uvMax), d = at(r, {uvMin.x, uvMax.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the centre at `angle` (radians, counter-clockwise from +x)
// leaves the unit square [-1, 1]^2, as a 0..1 image coordinate.
Vec2 squareEdge(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx * t, 0.5f + 0.5f * dy * t};
}

void appendRadial(const Rect& r, const ImageFill& fill, std::vector<UiPoint>& out) {
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
    float sweep = 2 * kPi * clamp01(fill.amount) * (fill.clockwise ? -1.0f : 1.0f);
    // Break the sweep at the square's corners so every triangle stays inside one side.
    float angle = start;
    UiPoint centre = at(r, {0.5f, 0.5f});
    float remaining = std::fabs(sweep), direction = sweep < 0 ? -1.0f : 1.0f;
    while (remaining > 1e-6f) {
        // The next corner lies on an odd multiple of 45 degrees.
        float quarter = kPi / 2;
        float k = (angle - kPi / 4) / quarter;
        float next = direction > 0 ? (std::floor(k + 1e-4f) + 1) : (std::ceil(k - 1e-4f) - 1);
        float corner = kPi / 4 + next * quarter;
        float step = std::min(std::fabs(corner - angle), remaining);
        float to = angle + direction * step;
        out.insert(out.end(), {centre, at(r, squareEdge(angle)), at(r, squareEdge(to))});
        angle = to;
        remaining -= step;
    }
}
}  // namespace

void appendImageTriangles(const Rect& r, const ImageFill& fill, std::vector<UiPoint>& out) {
    float a = clamp01(fill.amount);
    switch (fill.method) {
        case FillMethod::None:
            appendQuad(r, {0, 0}, {1, 1}, out);
            break;
        case FillMethod::Horizontal:
            if (fill.origin == 1)
                appendQuad(r, {1 - a, 0}, {1, 1}, out);
            else
                appendQuad(r, {0, 0}, {a, 1}, out);
            break;
        case FillMethod::Vertical:
            if (fill.origin == 1)
                appendQuad(r, {0, 1 - a}, {1, 1}, out);
            else
                appendQuad(r, {0, 0}, {1, a}, out);
            break;
        case FillMethod::Radial360:
            appendRadial(r, fill, out);
            break;
    }
}

Rect fitAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.width / aspect;
    if (h > r.height) {
        h = r.height;
        w = h * aspect;
    }
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace engine
