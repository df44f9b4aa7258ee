/*
 * Builds a segment's ground, its roadside scenery and its low-effects backdrop as child objects of
 * the segment root. Everything is centred on z = 0, so a segment runs from minus half its length
 * to plus half. BuildRoadside and BuildBackdrop each set up a Roadside with a generator seeded
 * from the segment code, then lay out side -1 and side 1 in turn. The layout functions all draw
 * from that one generator, so adding, removing or moving a draw changes whatever is laid out after
 * it.
 */
#include "content/RoadsideBuilder.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/ObjectBuilder.h"
#include "platform/scene/SceneObject.h"
#include "track/BonusRoadDown.h"

namespace content {
namespace {

constexpr float kTileLength = 10.0f;
constexpr float kRoadsideStart = 11.0f;  // clear of the side walls at |x| <= 10

// A stable seed per code, so the roadside looks the same on every start.
uint32_t SeedOf(const std::string& code) {
    // FNV-1a over the bytes, wrapping at 32 bits. The cast to uint8_t matters for bytes above 127:
    // where char is signed they would be sign-extended and give another seed.
    uint32_t h = 2166136261u;
    for (char c : code) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// The state shared by the layout functions of one build. It keeps references to the root and the
// look, so it must not outlive them, and owns the generator, which Uniform and AnyColour advance.
// It is filled by position, so the order of the fields counts.
struct Roadside {
    engine::SceneObject& root;
    const SceneLook& look;
    std::mt19937 random;
    int layer;

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
    const Colour& AnyColour() {
        // The bounds are inclusive, hence size() - 1. With an empty list that would wrap to a huge
        // index, which is why both public builders return early when the look has no building
        // colours.
        return look.buildings[std::uniform_int_distribution<size_t>(0, look.buildings.size() - 1)(random)];
    }
    void Box(const char* name, engine::Vec3 at, engine::Vec3 size, const Colour& c, ShapeKind shape = ShapeKind::box,
             engine::Vec3 euler = {}) {
        ShapePart p;
        p.name = name;
        p.shape = shape;
        p.position = at;
        p.size = size;
        p.euler = euler;
        p.colour = c;
        BuildPart(root, p, layer);
    }
};

// Walks along the road, each tower taking 8 to 14 and the next starting 1 to 4 behind it. Depth is
// cut to what remains: at z = 45 in a segment ending at 50 it is 5, so no tower reaches into the
// next segment.
void Towers(Roadside& r, float side, float z0, float z1) {
    for (float z = z0; z < z1;) {
        float depth = std::min(r.Uniform(8, 14), z1 - z), width = r.Uniform(6, 11);
        float height = r.Uniform(r.look.minHeight, r.look.maxHeight);
        // A full draw is at least 8, so a depth under 2 means the segment's end is reached; the
        // sliver is dropped.
        if (depth < 2) break;
        // Half the width is added so that the inner face, not the centre, keeps its distance:
        // width 8 and a draw of 1 put the centre at 16 and the inner face at 12.
        float x = side * (kRoadsideStart + width * 0.5f + r.Uniform(0, 3));
        const Colour& c = r.AnyColour();
        r.Box("Tower", {x, height * 0.5f, z + depth * 0.5f}, {width, height, depth}, c);
        // A lit band of windows near the top reads as a building, not a block.
        Colour lit{std::min(1.0f, c.r + 0.35f), std::min(1.0f, c.g + 0.35f), std::min(1.0f, c.b + 0.25f), 1};
        // The band is 0.1 wider than the tower and shifted 0.05 towards the road, so it stands out
        // 0.1 on the road side, where it would otherwise lie in the tower's own face, and is flush
        // on the far side.
        r.Box("Windows", {x - side * 0.05f, height * 0.8f, z + depth * 0.5f}, {width + 0.1f, height * 0.08f, depth * 0.9f}, lit);
        z += depth + r.Uniform(1, 4);
    }
}

void Harbour(Roadside& r, float side, float z0, float z1) {
    if (side > 0) {  // the quay drops into the water on the right
        Colour water{0.12f, 0.35f, 0.55f, 1};
        // Centred at 40 and 56 wide, the water spans x from 12 to 68, its surface at -1.5, below
        // the road.
        r.Box("Water", {side * 40, -2.0f, 0.5f * (z0 + z1)}, {56, 1, z1 - z0}, water);
    }
    for (float z = z0; z < z1;) {
        // Truncation turns the draw into 0, 1 or 2, giving stacks of one to three; the bound 2.99
        // keeps a fourth level out.
        int stack = 1 + static_cast<int>(r.Uniform(0, 2.99f));
        float x = side * (kRoadsideStart + 3.5f + r.Uniform(0, 1.5f));
        for (int level = 0; level < stack; ++level)
            r.Box("Container", {x, 1.3f + 2.6f * static_cast<float>(level), z + 3}, {2.5f, 2.6f, 6}, r.AnyColour());
        // About one stack in four gets a crane. Its arm is 16 long and centred 6 nearer the road
        // than the leg at 20, so it spans 6 to 22 from the middle and hangs over the roadside
        // containers.
        if (r.Uniform(0, 1) < 0.25f) {
            Colour crane{0.85f, 0.55f, 0.1f, 1};
            float cx = side * (kRoadsideStart + 9);
            r.Box("CraneLeg", {cx, 12, z + 3}, {1.2f, 24, 1.2f}, crane);
            r.Box("CraneArm", {cx - side * 6, 23, z + 3}, {16, 1, 1}, crane);
        }
        // A container is 6 long, so steps of 7 to 9 leave gaps of 1 to 3.
        z += 7 + r.Uniform(0, 2);
    }
}

void Cliffs(Roadside& r, float side, float z0, float z1) {
    for (float z = z0; z < z1;) {
        float depth = r.Uniform(10, 18), height = r.Uniform(r.look.minHeight, r.look.maxHeight);
        float width = r.Uniform(10, 20);
        float x = side * (kRoadsideStart + width * 0.5f + r.Uniform(0, 2));
        // Rocks sink 1 below ground because the tilt lifts one lower edge. Multiplying the roll by
        // `side` mirrors the lean on the two sides.
        r.Box("Rock", {x, height * 0.5f - 1, z + depth * 0.5f}, {width, height, depth}, r.AnyColour(), ShapeKind::box,
              {0, r.Uniform(-12, 12), side * r.Uniform(0, 6)});
        // Advancing by less than the depth makes neighbours overlap, a rock of depth 10 being
        // followed after 8, so the cliff shows no gaps.
        z += depth * 0.8f;
    }
}

void Clouds(Roadside& r, float side, float z0, float z1) {
    for (float z = z0; z < z1; z += r.Uniform(8, 16)) {
        float s = r.Uniform(4, 9);
        r.Box("Cloud", {side * (kRoadsideStart + r.Uniform(2, 20)), r.Uniform(-25, 8), z}, {s * 1.6f, s, s}, r.AnyColour(),
              ShapeKind::sphere);
    }
}

// The low effects setting's backdrop: per side two large blocks along the
// segment (buildings, warehouses or rocks) or one cloud, so that the world
// around the road is never empty at a few instances a segment.
void Backdrop(Roadside& r, float side, float z0, float z1) {
    const std::string& style = r.look.skyline;
    if (style == "clouds") {
        float s = r.Uniform(8, 12);
        r.Box("Cloud", {side * (kRoadsideStart + 8), r.Uniform(-12, 2), 0.5f * (z0 + z1)}, {s * 1.8f, s, s * 1.4f},
              r.AnyColour(), ShapeKind::sphere);
        return;
    }
    if (style == "cranes" && side > 0) {
        r.Box("Water", {side * 40, -2.0f, 0.5f * (z0 + z1)}, {56, 1, z1 - z0}, {0.12f, 0.35f, 0.55f, 1});
    }
    float half = 0.5f * (z1 - z0);
    // One block for each half of the segment. At length 60 a half is 30 and a block is 27 to 29
    // long, leaving a gap of 1 to 3 before the next.
    for (float z : {z0, z0 + half}) {
        float depth = half - r.Uniform(1, 3), width = r.Uniform(10, 16);
        float height = style == "cranes" ? r.Uniform(4, 8) : r.Uniform(r.look.minHeight, r.look.maxHeight);
        float x = side * (kRoadsideStart + 0.5f * width + r.Uniform(0, 2));
        engine::Vec3 tilt = style == "cliffs" ? engine::Vec3{0, r.Uniform(-8, 8), side * r.Uniform(0, 5)} : engine::Vec3{};
        r.Box("Block", {x, 0.5f * height - (style == "cliffs" ? 1.0f : 0.0f), z + 0.5f * depth}, {width, height, depth},
              r.AnyColour(), ShapeKind::box, tilt);
    }
}

}  // namespace

// Both kinds of ground have their top at y = 0 and a solid collider; the pavements and lane lines
// have none, so they are only seen.
engine::SceneObject& BuildGround(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look,
                                 float trackWidth, const TrackTuning& tuning) {
    engine::SceneObject& ground = segmentRoot.createChild("Ground");
    int layer = LayerIndex("Vexa-Terrain");
    ground.setLayer(layer);
    float length = segment.lengthTerrain;
    if (segment.ground == "tiles") {
        for (int lane = -1; lane <= 1; ++lane)
            for (int i = 0; static_cast<float>(i) * kTileLength < length; ++i) {
                float z0 = -0.5f * length + static_cast<float>(i) * kTileLength;
                // The last tile is cut to fit: length 25 starts tiles at -12.5, -2.5 and 7.5, with
                // lengths 10, 10 and 5.
                float tile = std::min(kTileLength, 0.5f * length - z0);
                // Tiles are drawn 0.2 short of their 5-wide lane and of their length, which leaves
                // visible seams. The parity of i + lane makes a chequerboard; comparing with 0
                // also works for lane -1, where the remainder can be -1.
                ShapePart p{"Tile", ShapeKind::box, {lane * 5.0f, -0.5f, z0 + 0.5f * tile}, {4.8f, 1, tile - 0.2f},
                            {}, (i + lane) % 2 == 0 ? look.ground : look.groundLine, ColliderKind::solid, false, true};
                engine::SceneObject& piece = BuildPart(ground, p, layer);
                auto& drop = piece.addComponent<BonusRoadDown>();
                // Each tile carries its own component pointing at itself, so the tiles are set up
                // to drop piece by piece.
                drop.parentTran = &piece;
                drop.speedDownStart = tuning.pieceSpeedDownStart;
                drop.speedDownEnd = tuning.pieceSpeedDownEnd;
            }
        return ground;
    }
    ShapePart slab{"Slab", ShapeKind::box, {0, -0.5f, 0}, {trackWidth, 1, length}, {}, look.ground, ColliderKind::solid,
                   false, true};
    BuildPart(ground, slab, layer);
    // Pavements run from the track's edge to the roadside scenery.
    Colour kerb{std::min(1.0f, look.ground.r + 0.15f), std::min(1.0f, look.ground.g + 0.15f),
                std::min(1.0f, look.ground.b + 0.15f), 1};
    for (float side : {-1.0f, 1.0f}) {
        // At a track width of 15 the centre is at 11.5 and the pavement spans 7.5 to 15.5, its top
        // level with the slab.
        ShapePart pavement{"Pavement", ShapeKind::box, {side * (0.5f * trackWidth + 4), -0.35f, 0}, {8, 0.7f, length}, {},
                           kerb, ColliderKind::none, false, true};
        BuildPart(ground, pavement, layer);
    }
    for (float x : {-2.5f, 2.5f}) {
        // The line sits on top of the slab, from y = 0 to 0.02, because a face in the slab's own
        // plane would flicker.
        ShapePart line{"LaneLine", ShapeKind::box, {x, 0.01f, 0}, {0.3f, 0.02f, length}, {}, look.groundLine,
                       ColliderKind::none, false};
        BuildPart(ground, line, layer);
    }
    return ground;
}

engine::SceneObject& BuildRoadside(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look) {
    engine::SceneObject& side = segmentRoot.createChild("TwoSide");
    if (look.buildings.empty()) return side;
    Roadside r{side, look, std::mt19937(SeedOf(segment.codeTerrain)), LayerIndex("Default")};
    float z0 = -0.5f * segment.lengthTerrain, z1 = 0.5f * segment.lengthTerrain;
    for (float s : {-1.0f, 1.0f}) {
        // Any skyline name other than these three gets towers, including a misspelt one.
        if (look.skyline == "cranes") Harbour(r, s, z0, z1);
        else if (look.skyline == "cliffs") Cliffs(r, s, z0, z1);
        else if (look.skyline == "clouds") Clouds(r, s, z0, z1);
        else Towers(r, s, z0, z1);
    }
    return side;
}

}  // namespace content

namespace content {

engine::SceneObject& BuildBackdrop(engine::SceneObject& segmentRoot, const SegmentSpec& segment, const SceneLook& look) {
    engine::SceneObject& backdrop = segmentRoot.createChild("TwoSideLow");
    if (look.buildings.empty()) return backdrop;
    // Uses the same seed as BuildRoadside but a generator of its own, so neither build disturbs
    // the other's layout.
    Roadside r{backdrop, look, std::mt19937(SeedOf(segment.codeTerrain)), LayerIndex("Default")};
    for (float side : {-1.0f, 1.0f}) Backdrop(r, side, -0.5f * segment.lengthTerrain, 0.5f * segment.lengthTerrain);
    backdrop.setActive(false);
    return backdrop;
}

}  // namespace content
