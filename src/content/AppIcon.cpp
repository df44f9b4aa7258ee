#include "content/AppIcon.h"

#include <cmath>

#include "ui/IconPainter.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kHorizon = 0.12f;
constexpr Vec2 kTileHalf{0.94f, 0.94f};
constexpr float kTileRound = 0.24f;
// Below this many pixels the lane marks and the hero's limbs are dropped.
constexpr int kDetailedFrom = 32;

bool InTile(Vec2 q) { return InBox(q, {0, 0}, kTileHalf, kTileRound); }

// The road from the tile's bottom edge to the horizon, `t` from its left edge (0) to its right (1).
Vec2 RoadAt(float t, float y) {
    float bottom = -kTileHalf.y, halfBottom = 0.86f, halfTop = 0.1f;
    float k = (y - bottom) / (kHorizon - bottom);
    float half = halfBottom + (halfTop - halfBottom) * k;
    return {-half + 2 * half * t, y};
}

bool InRoad(Vec2 q) {
    Vec2 bl = RoadAt(0, -1), br = RoadAt(1, -1), tl = RoadAt(0, kHorizon), tr = RoadAt(1, kHorizon);
    return InTriangle(q, bl, br, tr) || InTriangle(q, bl, tr, tl);
}

Color Mix(Color a, Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// Deep blue at the top to pale at the horizon, a pavement below.
void PaintGround(IconPainter& p) {
    const Color top{0.13f, 0.42f, 0.92f, 1}, low{0.72f, 0.88f, 1, 1};
    p.Shade([&](Vec2 q) { return Mix(low, top, (q.y - kHorizon) / (1 - kHorizon)); },
            [](Vec2 q) { return InTile(q) && q.y >= kHorizon; });
    p.Fill({0.8f, 0.78f, 0.74f, 1}, [](Vec2 q) { return InTile(q) && q.y < kHorizon; });
}

// Blocks of the city on both sides of the road, the nearer ones taller.
void PaintCity(IconPainter& p) {
    struct Block {
        float x0, x1, top;
        Color colour;
    };
    const Color brick{0.72f, 0.36f, 0.3f, 1}, stone{0.86f, 0.84f, 0.8f, 1}, glass{0.58f, 0.68f, 0.8f, 1};
    const Block blocks[] = {{-0.94f, -0.66f, 0.62f, brick}, {-0.68f, -0.4f, 0.44f, stone}, {-0.42f, -0.2f, 0.3f, glass},
                            {0.2f, 0.4f, 0.26f, stone},     {0.38f, 0.62f, 0.38f, glass}, {0.6f, 0.94f, 0.3f, brick}};
    auto inBlock = [](const Block& b, Vec2 q) {
        return InTile(q) && q.x >= b.x0 && q.x <= b.x1 && q.y >= kHorizon - 0.02f && q.y <= b.top;
    };
    // Rows of windows, a grid of cells each with a pane in its middle.
    auto inWindow = [](const Block& b, Vec2 q) {
        float u = (q.x - b.x0) / 0.075f, v = (b.top - q.y) / 0.085f;
        float fu = u - std::floor(u), fv = v - std::floor(v);
        return v > 0.8f && q.y > kHorizon + 0.05f && q.x < b.x1 - 0.03f && fu > 0.3f && fu < 0.75f && fv > 0.3f &&
               fv < 0.8f;
    };
    for (const Block& b : blocks) {
        p.Fill(b.colour, [&](Vec2 q) { return inBlock(b, q); });
        p.Fill(Mix(b.colour, {0.2f, 0.25f, 0.35f, 1}, 0.45f), [&](Vec2 q) { return inBlock(b, q) && inWindow(b, q); });
    }
}

void PaintRoad(IconPainter& p, bool detailed) {
    p.Fill({0.3f, 0.32f, 0.38f, 1}, [](Vec2 q) { return InTile(q) && InRoad(q); });
    const Color edge{0.92f, 0.93f, 0.96f, 1};
    float width = detailed ? 0.035f : 0.06f;
    for (float t : {0.0f, 1.0f})
        p.Fill(edge, [=](Vec2 q) { return InTile(q) && InCapsule(q, RoadAt(t, -1), RoadAt(t, kHorizon), width); });
    if (!detailed) return;
    // The two lane marks, dashed, the dashes shorter towards the horizon.
    for (float t : {1 / 3.0f, 2 / 3.0f})
        for (float y0 : {-0.95f, -0.55f, -0.27f, -0.07f}) {
            float y1 = y0 + (kHorizon - y0) * 0.35f;
            p.Fill(edge, [=](Vec2 q) { return InCapsule(q, RoadAt(t, y0), RoadAt(t, y1), 0.022f); });
        }
}

void PaintCoin(IconPainter& p) {
    const Vec2 c{0.5f, 0.52f};
    p.Fill({0.78f, 0.47f, 0.04f, 1}, [=](Vec2 q) { return InDisc(q, c, 0.27f); });
    p.Fill({1, 0.8f, 0.16f, 1}, [=](Vec2 q) { return InDisc(q, c, 0.22f); });
    p.Fill({0.88f, 0.58f, 0.06f, 1}, [=](Vec2 q) { return InStar(q, {c.x, c.y - 0.01f}, 0.14f, 0.06f); });
}

// Seen from behind, mid-stride: blue shirt, dark trousers, yellow hair.
void PaintHero(IconPainter& p, bool detailed) {
    const Color skin{1, 0.82f, 0.66f, 1}, shirt{0.13f, 0.55f, 1, 1}, trousers{0.1f, 0.11f, 0.2f, 1},
        hair{1, 0.84f, 0.12f, 1}, shadow{0, 0, 0, 0.3f};
    p.Fill(shadow, [](Vec2 q) { return InBox(q, {0, -0.86f}, {0.24f, 0.05f}, 0.05f); });
    if (detailed) {
        p.Fill(trousers, [](Vec2 q) {
            return InCapsule(q, {-0.07f, -0.42f}, {-0.16f, -0.8f}, 0.075f) ||
                   InCapsule(q, {0.07f, -0.42f}, {0.13f, -0.66f}, 0.075f);
        });
        p.Fill(shirt, [](Vec2 q) {
            return InCapsule(q, {-0.14f, -0.1f}, {-0.3f, -0.34f}, 0.055f) ||
                   InCapsule(q, {0.14f, -0.1f}, {0.3f, 0.06f}, 0.055f);
        });
    } else {
        p.Fill(trousers, [](Vec2 q) { return InBox(q, {0, -0.6f}, {0.15f, 0.22f}, 0.07f); });
    }
    p.Fill(shirt, [](Vec2 q) { return InBox(q, {0, -0.24f}, {0.17f, 0.22f}, 0.1f); });
    // The back of the head: hair over all but the neck.
    p.Fill(skin, [](Vec2 q) { return InBox(q, {0, -0.04f}, {0.06f, 0.05f}); });
    p.Fill(hair, [](Vec2 q) { return InDisc(q, {0, 0.1f}, 0.14f); });
}

}  // namespace

engine::Picture PaintAppIcon(int size) {
    IconPainter p(size, size);
    bool detailed = size >= kDetailedFrom;
    PaintGround(p);
    if (detailed) PaintCity(p);
    PaintRoad(p, detailed);
    PaintCoin(p);
    PaintHero(p, detailed);
    return p.Take();
}

}  // namespace content
