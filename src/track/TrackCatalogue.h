#pragma once
// The track as the content files describe it: object kinds, segments, scenes
// and their looks. Plain data, loaded once at start-up (TrackCatalogueLoader)
// and turned into segment templates (SegmentTemplateBuilder).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "platform/data/ContentFile.h"
#include "platform/math/Vec.h"

namespace content {

using engine::SourcePlace;
using Colour = engine::Color;

enum class ShapeKind { box, cylinder, sphere, wedge };
enum class ColliderKind { none, solid, trigger };

// One primitive of a kind: drawn as a unit shape scaled by `size`; a collider
// is a unit box scaled by the same transform.
struct ShapePart {
    std::string name;
    ShapeKind shape = ShapeKind::box;
    engine::Vec3 position{};
    engine::Vec3 size{1, 1, 1};
    engine::Vec3 euler{};
    Colour colour;
    ColliderKind collider = ColliderKind::none;
    bool lights = false;  // belongs to the warning lights switched on with the horn
    bool ground = false;  // walkable ground: drawn with a finely cut top so it bends smoothly
    bool trafficLight = false;  // a lamp that cycles red, green and yellow
};

struct BarrierDescription {
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false, isWallRight = false;
    bool neverDestroy = false;
};

enum class KindRole { scenery, barrier, item };
// How a hero gets past an object standing in its lane; the validator's view.
enum class PassRule { walk, jump, roll, block, ramp, roof };

struct KindSpec {
    std::string name;
    SourcePlace place;
    KindRole role = KindRole::scenery;
    PassRule pass = PassRule::walk;
    float y = 0;               // default height of the kind's origin
    float length = 0;          // extent along z (lengthBarrier for obstacles)
    float speedMove = 0;
    float farMoreHide = 0;
    std::string audioHorn;     // clip name; empty for none
    bool hasBarrier = false;   // its solid parts carry a BarrierInformation
    BarrierDescription barrier;
    std::string layer;         // physics layer of its parts; empty: by role
    TypeItems typeItem = TypeItems::coin;
    bool heightItem = false;
    bool pointFollow = false;  // a gate: gets a camera target ahead of it
    std::vector<ShapePart> parts;
    engine::Vec3 triggerSize{1.5f, 1.5f, 1.5f};  // items: the pickup's own trigger
};

// One placed object of a segment (or the substitute of one).
struct PlacedObject {
    SourcePlace place;
    std::string kind;
    float x = 0, y = 0, z = 0;
    bool hasY = false;
    int count = 1;        // coin lines: coins in the line
    float spacing = 4;    // coin lines: distance between coins along z
    bool arc = false;     // coin lines: follow the jump curve instead of the ground
    int percentShow = 100;
    std::optional<float> speedMove;
    std::optional<bool> heightItem;
    std::vector<PlacedObject> other;  // shown instead when this one does not appear
};

struct SegmentSpec {
    SourcePlace place;
    std::string codeTerrain;
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    std::string ground = "solid";  // "solid" slab, or "tiles" of bonus-road pieces
    std::vector<PlacedObject> objects;
};

struct SceneLook {
    std::string name;
    Colour ground, groundLine, sky, fog;
    std::vector<Colour> buildings;
    std::string skyline = "towers";  // towers, cranes, cliffs, clouds
    float minHeight = 6, maxHeight = 30;
};

struct SceneSpec {
    SourcePlace place;
    std::string name;
    bool bonus = false;
    std::string look;
    std::vector<std::string> codes;
};

// The hero's envelope and the fairness limits the content validator enforces,
// and the jump curve that coin arcs follow.
struct TrackRules {
    float laneSpacing = 5;
    float standingHeight = 2.0f, rolledHeight = 1.0f;
    float jumpNormalHeight = 5.0f, jumpMargin = 1.0f;
    float riseSeconds = 0.35f, hangSeconds = 0.2f, fallSeconds = 0.35f;
    float arcTrackSpeed = 30;     // track units per second the arcs are laid for
    float laneChangeDistance = 8; // track units a lane change takes at the fastest
    float edgeClear = 2;          // clear track at both ends of every segment
    float wallLaneGap = 1.5f, wallMaxX = 10;
    int minNormalScenes = 2, tutorialCodes = 4;

    // Height above the take-off ground of the hero `dz` track units after a
    // jump started, along the arc coin lines follow; 0 outside the jump.
    float JumpHeightAt(float dz) const;
    float JumpLength() const { return arcTrackSpeed * (riseSeconds + hangSeconds + fallSeconds); }
};

// The track's tuning numbers (content/track/tuning.json).
struct TrackTuning {
    float numEditSpeed = 0.75f, pointBySpeed = 1.0f, stepSpeedMove = 0.001f, timeChangeSpeed = 3.0f;
    float destanShowMore = 15.0f, distanEffect = 3.0f, speedEffect = 0.25f;
    int maxShowTerrainFront = 4, maxShowTerrainBack = 4;
    float physicsStep = 0.02f;
    int skyCoins = 60, skyEffects = 10;
    // How fast a bonus-road piece dips when the hero lands on it and comes back up (units per second).
    float pieceSpeedDownStart = 16.0f, pieceSpeedDownEnd = 8.0f;
    // Bounds (min, max) of the curved world's four amounts.
    engine::Vec2 xBend{0, 0}, yBend{0, 0}, xBias{0, 0}, yBias{0, 0};
};

struct TrackCatalogue {
    std::map<std::string, KindSpec> kinds;
    std::map<std::string, SegmentSpec> segments;  // by code
    std::vector<SceneSpec> scenes;                // index = scene index
    std::map<std::string, SceneLook> looks;
    TrackRules rules;
    TrackTuning tuning;

    const KindSpec* kind(const std::string& name) const;
    const SegmentSpec* segment(const std::string& code) const;
    const SceneLook* lookOf(const SceneSpec& scene) const;
};

}  // namespace content
