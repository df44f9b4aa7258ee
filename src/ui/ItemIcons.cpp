#include "ui/ItemIcons.h"

#include "ui/IconPainter.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kIcon = 64;

// An arrow pointing up: a triangular head on a shaft, grown by `grow` all round (for its outline).
bool InUpArrow(Vec2 q, float grow) {
    return InTriangle(q, {-0.62f - grow, -0.02f - grow * 0.5f}, {0.62f + grow, -0.02f - grow * 0.5f}, {0, 0.78f + grow}) ||
           InBox(q, {0, -0.42f}, {0.25f + grow, 0.44f + grow}, 0.06f);
}

}  // namespace

engine::Picture CoinIcon() {
    IconPainter p(kIcon, kIcon);
    const Color rim{0.78f, 0.47f, 0.04f, 1}, face{1, 0.8f, 0.16f, 1}, emboss{0.88f, 0.58f, 0.06f, 1};
    p.Fill(rim, [](Vec2 q) { return InDisc(q, {0, 0}, 0.95f); });
    p.Fill(face, [](Vec2 q) { return InDisc(q, {0, 0}, 0.8f); });
    p.Fill(emboss, [](Vec2 q) { return InDisc(q, {0, 0}, 0.67f) && !InDisc(q, {0, 0}, 0.59f); });
    p.Fill(emboss, [](Vec2 q) { return InStar(q, {0, -0.03f}, 0.45f, 0.19f); });
    p.Fill({1, 1, 0.9f, 0.75f}, [](Vec2 q) { return InCapsule(q, {-0.5f, 0.38f}, {-0.2f, 0.62f}, 0.07f); });
    return p.Take();
}

// A purple gift box under a wider lid, tied with a gold ribbon and a bow.
engine::Picture MysteryBoxIcon() {
    IconPainter p(kIcon, kIcon);
    const Color edge{0.22f, 0.05f, 0.32f, 1}, body{0.62f, 0.2f, 0.86f, 1}, lid{0.75f, 0.32f, 0.96f, 1};
    const Color ribbon{1, 0.8f, 0.16f, 1}, knot{0.9f, 0.6f, 0.06f, 1};
    p.Fill(edge, [](Vec2 q) { return InBox(q, {0, -0.3f}, {0.7f, 0.56f}, 0.08f) || InBox(q, {0, 0.34f}, {0.86f, 0.2f}, 0.06f); });
    p.Fill(body, [](Vec2 q) { return InBox(q, {0, -0.3f}, {0.62f, 0.48f}, 0.05f); });
    p.Fill(lid, [](Vec2 q) { return InBox(q, {0, 0.34f}, {0.78f, 0.13f}, 0.04f); });
    p.Fill(ribbon, [](Vec2 q) { return InBox(q, {0, -0.1f}, {0.13f, 0.6f}) || InBox(q, {0, -0.3f}, {0.62f, 0.1f}); });
    p.Fill(ribbon, [](Vec2 q) { return InDisc(q, {-0.24f, 0.66f}, 0.2f) || InDisc(q, {0.24f, 0.66f}, 0.2f); });
    p.Fill(knot, [](Vec2 q) { return InDisc(q, {0, 0.6f}, 0.12f); });
    return p.Take();
}

// A board tilted up to the right, hovering on two glowing pads.
engine::Picture HoverboardIcon() {
    IconPainter p(kIcon, kIcon);
    auto tilt = [](Vec2 q) { return Turned(q, {0, 0}, 20); };
    const Color glow{0.35f, 0.95f, 1, 0.55f}, edge{0.04f, 0.14f, 0.4f, 1}, deck{0.12f, 0.5f, 0.98f, 1};
    p.Fill(glow, [&](Vec2 q) { return InCapsule(tilt(q), {-0.62f, -0.42f}, {0.62f, -0.42f}, 0.14f); });
    p.Fill(edge, [&](Vec2 q) { return InCapsule(tilt(q), {-0.8f, 0}, {0.8f, 0}, 0.27f); });
    p.Fill(deck, [&](Vec2 q) { return InCapsule(tilt(q), {-0.8f, 0.03f}, {0.8f, 0.03f}, 0.2f); });
    p.Fill({1, 0.82f, 0.2f, 1}, [&](Vec2 q) { return InCapsule(tilt(q), {-0.5f, 0.05f}, {0.5f, 0.05f}, 0.06f); });
    p.Fill({0.55f, 1, 1, 1}, [&](Vec2 q) {
        Vec2 t = tilt(q);
        return InDisc(t, {-0.46f, -0.27f}, 0.11f) || InDisc(t, {0.46f, -0.27f}, 0.11f);
    });
    return p.Take();
}

// A rocket climbing to the upper right on its flame.
engine::Picture HeadStartIcon() {
    IconPainter p(kIcon, kIcon);
    // Drawn a quarter larger than its -1..1 outline: along the diagonal there is room.
    auto up = [](Vec2 q) {
        Vec2 t = Turned(q, {0, 0}, -45);
        return Vec2{t.x * 0.86f, t.y * 0.86f};
    };
    const Color red{0.92f, 0.2f, 0.18f, 1}, body{0.96f, 0.96f, 0.98f, 1}, frame{0.2f, 0.24f, 0.34f, 1};
    p.Fill({1, 0.55f, 0.1f, 1}, [&](Vec2 q) { return InTriangle(up(q), {-0.2f, -0.5f}, {0.2f, -0.5f}, {0, -0.98f}); });
    p.Fill({1, 0.9f, 0.3f, 1}, [&](Vec2 q) { return InTriangle(up(q), {-0.1f, -0.5f}, {0.1f, -0.5f}, {0, -0.78f}); });
    p.Fill(red, [&](Vec2 q) {
        Vec2 t = up(q);
        return InTriangle(t, {-0.22f, -0.05f}, {-0.22f, -0.5f}, {-0.5f, -0.58f}) ||
               InTriangle(t, {0.22f, -0.05f}, {0.22f, -0.5f}, {0.5f, -0.58f});
    });
    p.Fill(frame, [&](Vec2 q) { return InCapsule(up(q), {0, -0.47f}, {0, 0.34f}, 0.29f); });
    p.Fill(body, [&](Vec2 q) { return InCapsule(up(q), {0, -0.45f}, {0, 0.32f}, 0.24f); });
    p.Fill(red, [&](Vec2 q) { return InTriangle(up(q), {-0.235f, 0.36f}, {0.235f, 0.36f}, {0, 0.9f}); });
    p.Fill(frame, [&](Vec2 q) { return InDisc(up(q), {0, 0.06f}, 0.15f); });
    p.Fill({0.3f, 0.7f, 1, 1}, [&](Vec2 q) { return InDisc(up(q), {0, 0.06f}, 0.1f); });
    return p.Take();
}

// A bold arrow up with a plus beside it: more points for the rest of the run.
engine::Picture ScoreBoosterIcon() {
    IconPainter p(kIcon, kIcon);
    const Color outline{0.42f, 0.04f, 0.28f, 1}, fill{0.98f, 0.32f, 0.68f, 1};
    auto arrow = [](Vec2 q) { return Vec2{q.x + 0.16f, q.y - 0.06f}; };
    p.Fill(outline, [&](Vec2 q) { return InUpArrow(arrow(q), 0.1f); });
    p.Fill(fill, [&](Vec2 q) { return InUpArrow(arrow(q), 0); });
    auto plus = [](Vec2 q, float grow) {
        return InBox(q, {0.6f, -0.5f}, {0.3f + grow, 0.09f + grow}) || InBox(q, {0.6f, -0.5f}, {0.09f + grow, 0.3f + grow});
    };
    p.Fill(outline, [&](Vec2 q) { return plus(q, 0.08f); });
    p.Fill({1, 0.85f, 0.2f, 1}, [&](Vec2 q) { return plus(q, 0); });
    return p.Take();
}

// A head and shoulders on a grey round: a rival without a picture.
engine::Picture AvatarNullIcon() {
    IconPainter p(kIcon, kIcon);
    p.Fill({0.45f, 0.49f, 0.56f, 1}, [](Vec2 q) { return InDisc(q, {0, 0}, 0.95f); });
    p.Fill({0.64f, 0.68f, 0.75f, 1}, [](Vec2 q) { return InDisc(q, {0, 0}, 0.86f); });
    const Color person{0.94f, 0.95f, 0.97f, 1};
    p.Fill(person, [](Vec2 q) { return InDisc(q, {0, 0.24f}, 0.3f); });
    p.Fill(person, [](Vec2 q) { return InDisc(q, {0, -0.8f}, 0.6f) && InDisc(q, {0, 0}, 0.86f); });
    return p.Take();
}

// A gold arrow pointing left, on a dark outline so it reads over any scene.
engine::Picture GuideArrow() {
    IconPainter p(96, 64);
    auto arrow = [](Vec2 q, float grow) {
        return InTriangle(q, {-1.34f - grow * 1.6f, 0}, {-0.4f + grow * 0.3f, 0.88f + grow}, {-0.4f + grow * 0.3f, -0.88f - grow}) ||
               InBox(q, {0.5f, 0}, {0.92f + grow, 0.34f + grow}, 0.16f);
    };
    p.Fill({0.3f, 0.18f, 0, 0.9f}, [&](Vec2 q) { return arrow(q, 0.08f); });
    p.Fill({1, 0.8f, 0.16f, 1}, [&](Vec2 q) { return arrow(q, 0); });
    return p.Take();
}

}  // namespace content
