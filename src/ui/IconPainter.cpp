/*
 * Turns yes-or-no point tests into smooth-edged pictures. The painter maps sample points to shape
 * coordinates, and the share of them inside a shape decides how strongly its colour is laid over
 * the pixel. The shapes are plain functions without state, so callers can join, cut and turn them
 * freely; the order of the fills matters, as later ones cover earlier ones.
 */
#include "ui/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

IconPainter::IconPainter(int width, int height)
    : picture_(width, height), unit_(0.5f * static_cast<float>(std::min(width, height))) {}

engine::Vec2 IconPainter::At(int x, int y, int sx, int sy) const {
    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
    // One unit is half the shorter side, so a 96 by 64 picture runs from -1.5 to 1.5 across. Rows
    // count downwards, hence the turned y.
    return {(px - 0.5f * static_cast<float>(picture_.width)) / unit_, (0.5f * static_cast<float>(picture_.height) - py) / unit_};
}

void IconPainter::Blend(int x, int y, engine::Color c, float coverage) {
    engine::Color under = picture_.pixel(x, y);
    float a = c.a * coverage;
    // Colours are weighted by alpha and divided by the result's alpha, so a half-covered edge on
    // an empty pixel keeps its full colour at alpha 0.5 instead of darkening. The test below also
    // prevents a division by zero.
    float out = a + under.a * (1 - a);
    if (out <= 0) return;
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / out; };
    picture_.setPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), out});
}

bool InDisc(engine::Vec2 q, engine::Vec2 centre, float radius) {
    float dx = q.x - centre.x, dy = q.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

bool InCapsule(engine::Vec2 q, engine::Vec2 a, engine::Vec2 b, float radius) {
    float abx = b.x - a.x, aby = b.y - a.y;
    float length2 = abx * abx + aby * aby;
    // The nearest point of the segment; if both ends coincide, t is 0 and the shape is a disc.
    float t = length2 > 0 ? std::clamp(((q.x - a.x) * abx + (q.y - a.y) * aby) / length2, 0.0f, 1.0f) : 0.0f;
    return InDisc(q, {a.x + abx * t, a.y + aby * t}, radius);
}

bool InTriangle(engine::Vec2 q, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    auto side = [&](engine::Vec2 p0, engine::Vec2 p1) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
    float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    // Accepts either sign, so the corners may be given in either turning direction; points on an
    // edge count as inside.
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

bool InBox(engine::Vec2 q, engine::Vec2 centre, engine::Vec2 half, float round) {
    // Distances are taken from the box shrunk by `round`; only where both are positive does the
    // corner's circle decide.
    float dx = std::fabs(q.x - centre.x) - (half.x - round), dy = std::fabs(q.y - centre.y) - (half.y - round);
    if (dx > round || dy > round) return false;
    if (dx <= 0 || dy <= 0) return true;
    return dx * dx + dy * dy <= round * round;
}

bool InStar(engine::Vec2 q, engine::Vec2 centre, float outer, float inner) {
    auto corner = [&](int k, float r) {
        // Corners are 36 degrees apart, starting at the top: even k are tips, odd k notches.
        float a = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(k));
        return engine::Vec2{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    };
    for (int k = 0; k < 5; ++k) {
        engine::Vec2 tip = corner(2 * k, outer), left = corner(2 * k - 1, inner), right = corner(2 * k + 1, inner);
        if (InTriangle(q, tip, left, right) || InTriangle(q, centre, left, right)) return true;
    }
    return false;
}

engine::Vec2 Turned(engine::Vec2 q, engine::Vec2 centre, float degrees) {
    float r = -degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r), dx = q.x - centre.x, dy = q.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

}  // namespace content
