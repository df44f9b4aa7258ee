/*
 * Turns a track catalogue on disk into two objects that survive scene loads, then hands its
 * numbers to the controllers of the running scene. SetUpTrack loads and validates first, and only
 * a catalogue without faults reaches the layer, terrain and sky steps. The terrain pool object
 * also carries a TrackSettings copy of the tuning, looks and scene lists. The Configure functions
 * find that copy through Modules::poolTerrains, so SetUpTrack must have succeeded before they run.
 * SceneLookSwitch, added to the terrain controller's object, then recolours fog and sky when the
 * scene index changes.
 */
#include "content/TrackSetup.h"

#include "content/ObjectBuilder.h"
#include "content/SegmentTemplateBuilder.h"
#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/CurvedController.h"
#include "track/HighItemsController.h"
#include "track/TerrainController.h"
#include "track/TrackCatalogueLoader.h"
#include "track/TrackValidator.h"

namespace content {
namespace {

// Pickups the sky trail offers; each needs heightItem to survive a flight.
constexpr const char* kSkyPickups[] = {"magnet", "jetpack", "sneaker", "xpoint", "hoverboard", "hoverbike", "key", "mysteryBox"};

// The single burst and maxParticles share `count`, so the cap never cuts one burst short; change
// them together. With playOnEnable off, the effect stays still until something starts it.
engine::SceneObject& Sparkle(engine::SceneObject& parent, const char* name, engine::Color colour, int count) {
    engine::SceneObject& o = parent.createChild(name);
    auto& p = o.addComponent<engine::ParticleEmitter>();
    p.playOnEnable = false;
    p.duration = 0.4f;
    p.lifetime = 0.45f;
    p.bursts = {{0, count}};
    p.spreadDegrees = 70;
    p.startSpeedMin = 2;
    p.startSpeedMax = 5;
    p.startSize = 0.35f;
    p.endSize = 0.05f;
    p.startColor = colour;
    // Same hue with alpha 0, so the sparks fade out instead of vanishing at the end of their life.
    p.endColor = {colour.r, colour.g, colour.b, 0};
    p.gravity = {0, -4, 0};
    p.maxParticles = count;
    return o;
}

// Coins and effects come in the numbers the tuning gives, pickups once per kind. A count of 0
// leaves its list empty.
void BuildSkyPool(engine::World& world, const TrackCatalogue& cat) {
    engine::SceneObject& others = world.createObject("PoolOthers");
    others.setKeepOnSceneLoad(true);
    auto& sky = others.addComponent<HighItemsController>();
    // The sky coin's kind says how high the trail flies.
    if (const KindSpec* coin = cat.kind("skyCoin")) sky.heighItems = coin->y;
    ObjectBuilder builder(cat);
    auto place = [&](const char* kind) -> engine::SceneObject& {
        PlacedObject p;
        p.kind = kind;
        p.heightItem = true;
        engine::SceneObject& o = builder.Build(others, p);
        // Pooled objects wait inactive, or they would all stand in the world as soon as the pool
        // is built.
        o.setActive(false);
        return o;
    };
    for (int i = 0; i < cat.tuning.skyCoins; ++i) sky.listCoins.push_back(&place("skyCoin"));
    // A kind the catalogue lacks is skipped, so listItems can be shorter than kSkyPickups and its
    // positions need not match that array.
    for (const char* kind : kSkyPickups)
        if (cat.kind(kind)) sky.listItems.push_back(&place(kind));
    // Each round adds one effect of each sort, which keeps the three lists equally long: a count
    // of 3 makes nine children.
    for (int i = 0; i < cat.tuning.skyEffects; ++i) {
        sky.listParCoins.push_back(&Sparkle(others, "ParCoin", {1, 0.9f, 0.4f, 1}, 12));
        sky.listParEatCoins.push_back(&Sparkle(others, "ParEatCoin", {1, 0.85f, 0.2f, 1}, 16));
        sky.listParEatItems.push_back(&Sparkle(others, "ParEatItem", {0.6f, 0.9f, 1, 1}, 24));
    }
    Modules::poolOthers = others.handle();
}

// listSceneTerrain and looks get one entry per catalogue scene, in catalogue order, so one scene
// index serves both. The normal and bonus lists hold such indices: scenes normal, bonus, normal
// give {0, 2} and {1}.
void BuildTerrainPool(engine::World& world, const TrackCatalogue& cat) {
    engine::SceneObject& poolObject = world.createObject("PoolTerrains");
    poolObject.setKeepOnSceneLoad(true);
    auto& pool = poolObject.addComponent<CreatePoolTerrains>();
    pool.listTypeTerrain = BuildSegmentTemplates(world, cat);
    auto& settings = poolObject.addComponent<TrackSettings>();
    // Copied, because the catalogue is a local of SetUpTrack and is gone when the controllers are
    // configured.
    settings.tuning = cat.tuning;
    for (size_t i = 0; i < cat.scenes.size(); ++i) {
        pool.listSceneTerrain.emplace_back(cat.scenes[i].codes);
        const SceneLook* look = cat.lookOf(cat.scenes[i]);
        // A scene without a look still takes a default entry; leaving it out would shift the looks
        // of the scenes after it.
        settings.looks.push_back(look ? *look : SceneLook{});
        (cat.scenes[i].bonus ? settings.bonusScenes : settings.normalScenes).push_back(static_cast<int>(i));
    }
    Modules::poolTerrains = poolObject.handle();
}

}  // namespace

void DefineGameLayers() {
    // Fixed numbers, so that layer masks written as data keep their meaning.
    const std::pair<int, const char*> layers[] = {{8, "Vexa-Hero"}, {9, "Vexa-Night"}, {10, "Vexa-Terrain"}, {11, "Vexa-Barrier"}};
    for (auto [index, name] : layers)
        if (engine::Layers::index(name) < 0) engine::Layers::define(index, name);
}

std::vector<std::string> SetUpTrack(engine::World& world, const std::filesystem::path& folder) {
    CatalogueLoad load = LoadTrackCatalogue(folder);
    if (!load.ok()) return load.errors;
    std::vector<std::string> faults = ValidateTrack(load.catalogue);
    if (!faults.empty()) return faults;
    DefineGameLayers();
    BuildTerrainPool(world, load.catalogue);
    BuildSkyPool(world, load.catalogue);
    engine::logInfo("track: {} segments in {} scenes", load.catalogue.segments.size(), load.catalogue.scenes.size());
    return {};
}

namespace {

// Resolves the handle anew at each call. An unresolved pool and a pool without TrackSettings both
// end in the logged error and null, and the callers then leave their controller as it was.
const TrackSettings* Settings(std::string_view who) {
    engine::SceneObject* pool = Modules::Resolve(Modules::poolTerrains);
    auto* settings = pool ? pool->getComponent<TrackSettings>() : nullptr;
    if (!settings) engine::logError("the {} was configured before the track was set up; call SetUpTrack first", who);
    return settings;
}

}  // namespace

// Each tuning pair holds the lower bound in x and the upper bound in y.
void ConfigureCurvedController(CurvedController& c) {
    const TrackSettings* settings = Settings("curved world");
    if (!settings) return;
    const TrackTuning& t = settings->tuning;
    c.minXBend = t.xBend.x;
    c.maxXBend = t.xBend.y;
    c.minYBend = t.yBend.x;
    c.maxYBend = t.yBend.y;
    c.minXBias = t.xBias.x;
    c.maxXBias = t.xBias.y;
    c.minYBias = t.yBias.x;
    c.maxYBias = t.yBias.y;
}

void ConfigureTerrainController(TerrainController& c) {
    const TrackSettings* settings = Settings("track controller");
    if (!settings) return;
    const TrackTuning& t = settings->tuning;
    c.numEditSpeed = t.numEditSpeed;
    c.pointBySpeed = t.pointBySpeed;
    c.stepSpeedMove = t.stepSpeedMove;
    c.timeChangeSpeed = t.timeChangeSpeed;
    c.destanShowMore = t.destanShowMore;
    c.distanEffect = t.distanEffect;
    c.speedEffect = t.speedEffect;
    c.maxShowTerrainFront = c.originMaxShowFront = t.maxShowTerrainFront;
    c.maxShowTerrainBack = c.originMaxShowBack = t.maxShowTerrainBack;
    c.listIndexScenesNormal = settings->normalScenes;
    c.listIndexScenesBonus = settings->bonusScenes;
    // Call this once per controller, since each successful call adds another switch. The switch
    // keeps raw pointers: the settings stay reachable because their pool object is kept across
    // scene loads.
    auto& look = c.object().addComponent<SceneLookSwitch>();
    look.track = &c;
    look.settings = settings;
}

void SceneLookSwitch::lateUpdate(float) {
    if (!track || !settings || track->indexScenesNow == shown_) return;
    // Remembered before the range check, so an index without a look is tried once and the old
    // colours stay until the index changes again.
    shown_ = track->indexScenesNow;
    if (shown_ < 0 || static_cast<size_t>(shown_) >= settings->looks.size()) return;
    const SceneLook& look = settings->looks[static_cast<size_t>(shown_)];
    engine::RenderSettings& r = engine::RenderScene::of(world()).settings();
    auto colour = [](const Colour& c) { return engine::Color{c.r, c.g, c.b, c.a}; };
    r.fog.enabled = true;
    r.fog.color = colour(look.fog);
    r.sky.top = colour(look.sky);
    // The horizon takes the fog's colour, so that the fogged distance blends into the sky without
    // an edge.
    r.sky.horizon = colour(look.fog);
    r.sky.bottom = colour(look.ground);
}

}  // namespace content
