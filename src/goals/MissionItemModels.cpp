/*
 * Builds five collectable models as templates and paints an icon for each. The model builders
 * start a named root and add coloured primitives to it, and flat designs go through Crossed to be
 * made twice at right angles. The icon painters lay fills over one another, so the order of their
 * calls decides what stays visible. BuildMissionItems walks one table that pairs a sprite name
 * with its painter and builder, stores the icon in the world's sprite library and returns the name
 * with the model's handle.
 */
#include "goals/MissionItemModels.h"

#include <cmath>

#include "models/ModelParts.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/IconPainter.h"

namespace {

namespace prim = engine::primitives;
using content::InBox;
using content::InCapsule;
using content::InDisc;
using content::InTriangle;
using engine::Color;
using engine::Vec2;

// Pixels a side. The shapes in the icons are given in units between -1 and 1 with y upwards, not
// in pixels.
constexpr int kIcon = 64;

// Model and icon share these colours, so a change here keeps the two alike. kBoltEdge also
// outlines the star's icon.
const Color kGemGreen{0.1f, 0.85f, 0.45f, 1}, kGemLight{0.7f, 1, 0.85f, 1};
const Color kStarGold{1, 0.78f, 0.1f, 1}, kStarLight{1, 0.95f, 0.6f, 1};
const Color kBoltYellow{1, 0.93f, 0.15f, 1}, kBoltEdge{0.85f, 0.45f, 0.05f, 1};
const Color kBellBronze{0.85f, 0.55f, 0.15f, 1}, kBellDark{0.5f, 0.3f, 0.08f, 1};
const Color kDropBlue{0.2f, 0.6f, 1, 1}, kDropLight{0.75f, 0.92f, 1, 1};

// A model root with its parts; the pickup turns it about y.
engine::SceneObject& Model(engine::World& world, const char* name) { return world.createTemplate(name); }

void Part(engine::SceneObject& model, std::shared_ptr<engine::Mesh> mesh, Color colour, engine::Vec3 at, float glow,
          engine::Vec3 euler = {}) {
    content::Shape(model, std::move(mesh), colour, at, glow, euler);
}

// A cut gem standing on its point: a box turned onto a corner, with a bright facet.
engine::SceneObject& Gem(engine::World& world) {
    engine::SceneObject& gem = Model(world, "MissionGem");
    Part(gem, prim::box({0.62f, 0.62f, 0.62f}), kGemGreen, {}, 0.3f, {35, 0, 45});
    // The same angles as the body keep this bar parallel to it. It is longer than the body, 0.66
    // against 0.62, so at least one end stands out whichever way the offset slides it.
    Part(gem, prim::box({0.2f, 0.2f, 0.66f}), kGemLight, {-0.12f, 0.16f, 0}, 0.5f, {35, 0, 45});
    return gem;
}

// A flat shape made twice, crossed: the pickup turns, and it keeps its outline from every side.
template <class Build>
void Crossed(engine::SceneObject& model, Build build) {
    // The build step runs once for each half and must add its parts to the half it is given; parts
    // added to the model itself would miss the turn and be made twice.
    for (float turn : {0.0f, 90.0f}) {
        engine::SceneObject& half = model.createChild(turn == 0 ? "Front" : "Side");
        half.transform().setLocalEuler({0, turn, 0});
        build(half);
    }
}

// Five rays round a hub.
engine::SceneObject& Star(engine::World& world) {
    engine::SceneObject& star = Model(world, "MissionStar");
    Crossed(star, [](engine::SceneObject& half) {
        for (int k = 0; k < 5; ++k) {
            // The minus on the sine matches a positive turn about z, so each ray's long side
            // points away from the hub. For k = 1 the angle is 72 degrees and the centre lies at
            // about (-0.27, 0.09); k = 0 points straight up.
            float a = 72.0f * static_cast<float>(k), r = a * 3.14159265f / 180;
            Part(half, prim::box({0.22f, 0.5f, 0.16f}), kStarGold, {-0.28f * std::sin(r), 0.28f * std::cos(r), 0}, 0.35f,
                 {0, 0, a});
        }
    });
    // A sphere looks the same from every side, so it goes on the root once and not into each half.
    Part(star, prim::sphere(0.2f), kStarLight, {}, 0.4f);
    return star;
}

// A lightning bolt of three slanted bars.
engine::SceneObject& Bolt(engine::World& world) {
    engine::SceneObject& bolt = Model(world, "MissionBolt");
    Crossed(bolt, [](engine::SceneObject& half) {
        Part(half, prim::box({0.16f, 0.5f, 0.16f}), kBoltYellow, {0.1f, 0.3f, 0}, 0.55f, {0, 0, -25});
        // Slightly deeper than the yellow bars, 0.17 against 0.16, so its faces lie in front of
        // theirs where they overlap instead of sharing a plane.
        Part(half, prim::box({0.42f, 0.14f, 0.17f}), kBoltEdge, {0, 0.04f, 0}, 0.4f);
        Part(half, prim::box({0.16f, 0.55f, 0.16f}), kBoltYellow, {-0.1f, -0.26f, 0}, 0.55f, {0, 0, -25});
    });
    return bolt;
}

// A bell: dome, body, flared rim and clapper, hung from a loop.
engine::SceneObject& Bell(engine::World& world) {
    engine::SceneObject& bell = Model(world, "MissionBell");
    // The dome is centred on the top edge of the body: -0.02 plus half of 0.4 is 0.18. The body
    // ends at -0.22, just inside the rim that starts at -0.20, so no gap shows between them.
    Part(bell, prim::sphere(0.3f), kBellBronze, {0, 0.18f, 0}, 0.2f);
    Part(bell, prim::cylinder(0.3f, 0.4f), kBellBronze, {0, -0.02f, 0}, 0.2f);
    Part(bell, prim::cylinder(0.42f, 0.08f), kBellDark, {0, -0.24f, 0}, 0.15f);
    Part(bell, prim::sphere(0.1f), kBellDark, {0, -0.34f, 0}, 0.1f);
    Part(bell, prim::box({0.08f, 0.16f, 0.08f}), kBellDark, {0, 0.52f, 0}, 0.1f);
    return bell;
}

// A water drop: a round bottom under a pointed top.
engine::SceneObject& Drop(engine::World& world) {
    engine::SceneObject& drop = Model(world, "MissionDrop");
    Part(drop, prim::sphere(0.36f), kDropBlue, {0, -0.12f, 0}, 0.25f);
    Part(drop, prim::box({0.36f, 0.36f, 0.36f}), kDropBlue, {0, 0.16f, 0}, 0.25f, {0, 45, 45});
    // The highlight's centre is about 0.32 from that of the round part, inside its radius of 0.36,
    // so only a cap shows. It is on the -z side alone and comes and goes as the pickup turns.
    Part(drop, prim::sphere(0.09f), kDropLight, {-0.14f, -0.04f, -0.28f}, 0.6f);
    return drop;
}

engine::Picture GemIcon() {
    content::IconPainter p(kIcon, kIcon);
    p.Fill(kGemGreen, [](Vec2 q) { return InTriangle(q, {-0.7f, 0.25f}, {0.7f, 0.25f}, {0, -0.9f}); });
    // The crown above the point: the box is given by centre and half size, so it spans y 0.25 to
    // 0.65, and the two triangles slope from its top corners out to the point's full width at 0.7.
    p.Fill(kGemGreen, [](Vec2 q) { return InBox(q, {0, 0.45f}, {0.48f, 0.2f}) || InTriangle(q, {-0.7f, 0.25f}, {-0.48f, 0.65f}, {-0.48f, 0.25f}) ||
                                          InTriangle(q, {0.7f, 0.25f}, {0.48f, 0.65f}, {0.48f, 0.25f}); });
    p.Fill(kGemLight, [](Vec2 q) { return InTriangle(q, {-0.3f, 0.25f}, {0.1f, 0.25f}, {0, -0.6f}); });
    return p.Take();
}

engine::Picture StarIcon() {
    content::IconPainter p(kIcon, kIcon);
    // Two opposed triangles, scaled about the centre by s. Painted at 1 and then at 0.82, the tips
    // reach 0.95 and about 0.78, which leaves a dark edge.
    auto star = [](Vec2 q, float s) {
        return InTriangle(q, {0, 0.95f * s}, {-0.82f * s, -0.48f * s}, {0.82f * s, -0.48f * s}) ||
               InTriangle(q, {0, -0.95f * s}, {-0.82f * s, 0.48f * s}, {0.82f * s, 0.48f * s});
    };
    p.Fill(kBoltEdge, [&](Vec2 q) { return star(q, 1); });
    p.Fill(kStarGold, [&](Vec2 q) { return star(q, 0.82f); });
    p.Fill(kStarLight, [](Vec2 q) { return InDisc(q, {0, 0}, 0.22f); });
    return p.Take();
}

engine::Picture BoltIcon() {
    content::IconPainter p(kIcon, kIcon);
    // The second triangle is the first with both coordinates negated, a half turn about the
    // centre; change them together to keep the bolt symmetrical.
    auto bolt = [](Vec2 q) {
        return InTriangle(q, {0.15f, 0.95f}, {-0.55f, -0.1f}, {0.25f, 0.05f}) ||
               InTriangle(q, {-0.15f, -0.95f}, {0.55f, 0.1f}, {-0.25f, -0.05f});
    };
    p.Fill(kBoltEdge, [&](Vec2 q) { return bolt(q) || bolt({q.x * 1.15f, q.y * 1.08f}); });
    p.Fill(kBoltYellow, bolt);
    return p.Take();
}

engine::Picture BellIcon() {
    content::IconPainter p(kIcon, kIcon);
    // Loop and clapper come first so that the bronze covers their inner parts; the rim comes last,
    // over the body's lower edge.
    p.Fill(kBellDark, [](Vec2 q) { return InDisc(q, {0, 0.72f}, 0.14f) || InDisc(q, {0, -0.72f}, 0.16f); });
    p.Fill(kBellBronze, [](Vec2 q) {
        return InDisc(q, {0, 0.3f}, 0.42f) || InBox(q, {0, 0}, {0.42f, 0.3f}) || InTriangle(q, {-0.42f, 0}, {-0.75f, -0.55f}, {0, -0.55f}) ||
               InTriangle(q, {0.42f, 0}, {0.75f, -0.55f}, {0, -0.55f}) || InBox(q, {0, -0.3f}, {0.42f, 0.26f});
    });
    p.Fill(kBellDark, [](Vec2 q) { return InCapsule(q, {-0.78f, -0.56f}, {0.78f, -0.56f}, 0.07f); });
    return p.Take();
}

engine::Picture DropIcon() {
    content::IconPainter p(kIcon, kIcon);
    // The triangle's base meets the disc's edge: at y = -0.05 the disc is about 0.52 wide to
    // either side, the same as the base, so the outline has no step.
    p.Fill(kDropBlue, [](Vec2 q) { return InDisc(q, {0, -0.3f}, 0.58f) || InTriangle(q, {0, 0.95f}, {-0.52f, -0.05f}, {0.52f, -0.05f}); });
    p.Fill(kDropLight, [](Vec2 q) { return InCapsule(q, {-0.28f, -0.1f}, {-0.18f, -0.42f}, 0.09f); });
    return p.Take();
}

}  // namespace

std::vector<ListMissionsClass> BuildMissionItems(engine::World& world) {
    // An item number is a position in this table, from 0 for the gem to 4 for the drop. Add new
    // kinds at the end: one put in between would change what the later numbers mean, also in
    // missions already saved.
    struct Kind {
        const char* icon;
        engine::Picture (*paint)();
        engine::SceneObject& (*build)(engine::World&);
    };
    // In the order of the score server's item numbers.
    const Kind kinds[] = {{"mission.gem", GemIcon, Gem},
                          {"mission.star", StarIcon, Star},
                          {"mission.bolt", BoltIcon, Bolt},
                          {"mission.bell", BellIcon, Bell},
                          {"mission.drop", DropIcon, Drop}};
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    std::vector<ListMissionsClass> items;
    for (const Kind& k : kinds) {
        sprites.add(k.icon, k.paint());
        items.emplace_back(k.icon, k.build(world).handle());
    }
    return items;
}
