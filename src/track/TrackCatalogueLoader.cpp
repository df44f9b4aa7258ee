/*
 * Reads the track's JSON files into a TrackCatalogue, checking values as it goes and collecting
 * failures as messages. Each reader turns one node into a plain struct and reports a bad value
 * through fail on the node concerned, which raises a ContentError that guarded catches. The order
 * matters: kinds, scenes, rules and tuning come first, and the segments follow only if those gave
 * no error, because placed objects are checked against the loaded kinds. A failed load can leave a
 * partly filled catalogue, so callers have to look at ok() before using it.
 */
#include "track/TrackCatalogueLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace content {
namespace {

using engine::ContentError;
using engine::ContentFile;
using engine::ContentNode;

// Turns a lane number into x: lanes -1, 0 and 1 stand at -5, 0 and 5.
constexpr float kLaneSpacing = 5.0f;

// Maps the text under key to an enum value through a table. A missing key gives the fallback, but
// a present and unknown text is an error, so a misspelling does not quietly become the default.
template <class E, size_t N>
E choose(const ContentNode& node, std::string_view key, const std::pair<std::string_view, E> (&names)[N], E fallback) {
    if (!node.has(key)) return fallback;
    ContentNode v = node.child(key);
    std::string t = v.asText();
    for (auto& [name, value] : names)
        if (name == t) return value;
    // Reached only when no name matched. The message lists the accepted names, such as "box,
    // cylinder, sphere, wedge". The function ends on fail without a return, so it relies on fail
    // throwing.
    std::string known;
    for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    v.fail(fmt::format("'{}' is not a known {}; use one of: {}", t, key, known));
}

// Same contract as choose, for enums whose names come from enumFromName instead of a local table.
// The dereference at the end is valid only because fail does not return on an empty optional.
template <engine::NamedEnum E>
E enumValue(const ContentNode& node, std::string_view key, E fallback) {
    if (!node.has(key)) return fallback;
    ContentNode v = node.child(key);
    std::optional<E> e = engine::enumFromName<E>(v.asText());
    if (!e) v.fail(fmt::format("'{}' is not a known {}", v.asText(), key));
    return *e;
}

// A missing key and an empty array both give an empty list. The caller decides whether that is
// acceptable: readSegment takes an empty listTerrainRan, while readScenes rejects a scene without
// codes.
std::vector<std::string> texts(const ContentNode& node, std::string_view key) {
    std::vector<std::string> out;
    if (!node.has(key)) return out;
    ContentNode list = node.child(key).expectArray();
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).asText());
    return out;
}

// Reads one primitive of a kind. The ground flag is not read from the file, so it stays false for
// parts that come from here.
ShapePart readPart(const ContentNode& n) {
    static const std::pair<std::string_view, ShapeKind> kShapes[] = {
        {"box", ShapeKind::box}, {"cylinder", ShapeKind::cylinder}, {"sphere", ShapeKind::sphere}, {"wedge", ShapeKind::wedge}};
    static const std::pair<std::string_view, ColliderKind> kColliders[] = {
        {"none", ColliderKind::none}, {"solid", ColliderKind::solid}, {"trigger", ColliderKind::trigger}};
    n.expectObject();
    ShapePart p;
    p.name = n.text("name", "Part");
    p.shape = choose(n, "shape", kShapes, ShapeKind::box);
    p.position = n.vec3("position", {});
    p.size = n.vec3("size", {1, 1, 1});
    // A single zero or negative component is enough to reject the part. The default of 1 on each
    // axis passes, so leaving out the size is fine.
    if (p.size.x <= 0 || p.size.y <= 0 || p.size.z <= 0) n.child("size").fail("every size must be above 0");
    p.euler = n.vec3("euler", {});
    p.colour = n.colour("colour", {});
    p.collider = choose(n, "collider", kColliders, ColliderKind::none);
    p.lights = n.flag("lights", false);
    // The file gives behaviour as text while the struct keeps a flag. Empty means none, and
    // anything but "trafficLight" is refused, so a new behaviour needs both this check and a field
    // of its own.
    std::string behaviour = n.text("behaviour", "");
    if (!behaviour.empty() && behaviour != "trafficLight") n.child("behaviour").fail(fmt::format("unknown behaviour '{}'", behaviour));
    p.trafficLight = behaviour == "trafficLight";
    return p;
}

KindSpec readKind(const std::string& name, const ContentNode& n) {
    static const std::pair<std::string_view, KindRole> kRoles[] = {
        {"scenery", KindRole::scenery}, {"barrier", KindRole::barrier}, {"item", KindRole::item}};
    static const std::pair<std::string_view, PassRule> kPass[] = {{"walk", PassRule::walk}, {"jump", PassRule::jump},
                                                                  {"roll", PassRule::roll}, {"block", PassRule::block},
                                                                  {"ramp", PassRule::ramp}, {"roof", PassRule::roof}};
    n.expectObject();
    KindSpec k;
    k.name = name;
    k.place = n.place();
    k.role = choose(n, "role", kRoles, KindRole::scenery);
    k.pass = choose(n, "pass", kPass, PassRule::walk);
    k.y = n.number("y", 0);
    k.length = n.number("length", 0);
    k.speedMove = n.number("speedMove", 0);
    k.farMoreHide = n.number("farMoreHide", 0);
    k.audioHorn = n.text("audioHorn", "");
    k.layer = n.text("layer", "");
    // Either a barrier block or the barrier role sets this. A kind with the role but no block
    // keeps the defaults of BarrierDescription, and a scenery or item kind can still carry a
    // barrier by having the block.
    k.hasBarrier = n.has("barrier") || k.role == KindRole::barrier;
    if (n.has("barrier")) {
        ContentNode b = n.child("barrier").expectObject();
        k.barrier.supportSkis = b.flag("supportSkis", false);
        k.barrier.typeBarrier = enumValue(b, "typeBarrier", TypeBarrier::normal);
        k.barrier.typeFalling = enumValue(b, "typeFalling", TypeFalling::back);
        k.barrier.isWallLeft = b.flag("isWallLeft", false);
        k.barrier.isWallRight = b.flag("isWallRight", false);
        k.barrier.neverDestroy = b.flag("neverDestroy", false);
    }
    k.typeItem = enumValue(n, "typeItem", TypeItems::coin);
    k.heightItem = n.flag("heightItem", false);
    k.pointFollow = n.flag("pointFollow", false);
    // The struct's own default is passed as the fallback, so a file without the key keeps 1.5 on
    // each axis.
    k.triggerSize = n.vec3("triggerSize", k.triggerSize);
    ContentNode parts = n.child("parts").expectArray();
    for (size_t i = 0; i < parts.size(); ++i) k.parts.push_back(readPart(parts.at(i)));
    return k;
}

// Reads one placed object and, by calling itself, the substitutes under 'other', which therefore
// obey the same rules and may have substitutes of their own. The catalogue's kinds must already be
// loaded.
PlacedObject readPlaced(const ContentNode& n, const TrackCatalogue& cat) {
    n.expectObject();
    PlacedObject o;
    o.place = n.place();
    o.kind = n.requiredText("kind");
    // Later lines dereference cat.kind(o.kind) without a null check; they depend on this one
    // having thrown for an unknown name.
    if (!cat.kind(o.kind)) n.child("kind").fail(fmt::format("unknown kind '{}'; kinds are defined in kinds.json", o.kind));
    if (n.has("lane") && n.has("x")) n.fail("give either 'lane' or 'x', not both");
    // With neither key given, the lane defaults to 0 and the object stands in the middle. An
    // explicit x is taken as it is, so it can lie between or outside the lanes.
    o.x = n.has("x") ? n.number("x", 0) : kLaneSpacing * static_cast<float>(n.integer("lane", 0, -1, 1));
    // Kept apart from y because the value alone cannot tell a height written in the file from the
    // kind's default filled in on the next line.
    o.hasY = n.has("y");
    o.y = n.number("y", cat.kind(o.kind)->y);
    o.z = n.child("z").asNumber();
    o.count = n.integer("count", 1, 1, 200);
    o.spacing = n.number("spacing", 4.0f);
    o.arc = n.flag("arc", false);
    o.percentShow = n.integer("percentShow", 100, 0, 100);
    // Both overrides stay unset when the key is absent, so an explicit 0 or false remains distinct
    // from "use the kind's value".
    if (n.has("speedMove")) o.speedMove = n.number("speedMove", 0);
    if (n.has("heightItem")) o.heightItem = n.flag("heightItem", false);
    if (n.has("other")) {
        ContentNode list = n.child("other").expectArray();
        for (size_t i = 0; i < list.size(); ++i) o.other.push_back(readPlaced(list.at(i), cat));
        // Two coin lines pass and so does one obstacle, but an obstacle together with a coin line
        // fails. An empty list passes too, since all_of is true for no elements. An item kind that
        // names no typeItem counts as coin, the default in readKind.
        bool allCoins = std::all_of(o.other.begin(), o.other.end(), [&](const PlacedObject& p) {
            return cat.kind(p.kind)->role == KindRole::item && cat.kind(p.kind)->typeItem == TypeItems::coin;
        });
        if (!allCoins && o.other.size() != 1)
            list.fail("'other' holds either one obstacle or pickup, or coin lines only");
        if (cat.kind(o.kind)->role == KindRole::scenery) n.child("other").fail("scenery is always shown and has no 'other'");
    }
    return o;
}

// Builds the segment in a local value, so a failure anywhere in the file leaves nothing of it in
// the catalogue. The match between code and file name is checked by the caller, which knows the
// path.
SegmentSpec readSegment(const ContentFile& file, const TrackCatalogue& cat) {
    ContentNode n = file.root().expectObject();
    SegmentSpec s;
    s.place = n.place();
    s.codeTerrain = n.requiredText("codeTerrain");
    s.lengthTerrain = n.number("lengthTerrain", 5.0f);
    if (s.lengthTerrain <= 0) n.child("lengthTerrain").fail("lengthTerrain must be above 0");
    s.listTerrainRan = texts(n, "listTerrainRan");
    s.percentRan = n.integer("percentRan", 0, 0, 100);
    s.supportMenu = n.flag("supportMenu", true);
    s.ground = n.text("ground", "solid");
    if (s.ground != "solid" && s.ground != "tiles") n.child("ground").fail("ground must be \"solid\" or \"tiles\"");
    ContentNode objects = n.child("objects").expectArray();
    for (size_t i = 0; i < objects.size(); ++i) s.objects.push_back(readPlaced(objects.at(i), cat));
    return s;
}

SceneLook readLook(const std::string& name, const ContentNode& n) {
    n.expectObject();
    SceneLook l;
    l.name = name;
    l.ground = n.colour("ground", {0.4f, 0.4f, 0.4f, 1});
    l.groundLine = n.colour("groundLine", {0.9f, 0.9f, 0.9f, 1});
    l.sky = n.colour("sky", {0.5f, 0.7f, 1, 1});
    // The sky colour is the fallback for the fog, so sky has to be read first.
    l.fog = n.colour("fog", l.sky);
    l.skyline = n.text("skyline", "towers");
    if (l.skyline != "towers" && l.skyline != "cranes" && l.skyline != "cliffs" && l.skyline != "clouds")
        n.child("skyline").fail(fmt::format("skyline '{}' is not one of towers, cranes, cliffs, clouds", l.skyline));
    l.minHeight = n.number("minHeight", 6);
    l.maxHeight = n.number("maxHeight", 30);
    ContentNode list = n.child("buildings").expectArray();
    for (size_t i = 0; i < list.size(); ++i) l.buildings.push_back(list.at(i).asColour());
    // The list has no default colour to fall back on, so an empty one is refused here.
    if (l.buildings.empty()) n.child("buildings").fail("a look needs at least one building colour");
    return l;
}

void readScenes(const ContentFile& file, TrackCatalogue& cat) {
    ContentNode root = file.root().expectObject();
    ContentNode looks = root.child("looks").expectObject();
    // Looks are stored before the scenes are read, because each scene's look is checked against
    // this map below.
    for (const std::string& name : looks.keys()) cat.looks[name] = readLook(name, looks.child(name));
    ContentNode scenes = root.child("scenes").expectArray();
    for (size_t i = 0; i < scenes.size(); ++i) {
        ContentNode n = scenes.at(i).expectObject();
        SceneSpec s;
        s.place = n.place();
        s.name = n.requiredText("name");
        std::string kind = n.text("kind", "normal");
        if (kind != "normal" && kind != "bonus") n.child("kind").fail("kind must be \"normal\" or \"bonus\"");
        s.bonus = kind == "bonus";
        s.look = n.requiredText("look");
        // A code containing ';' would be split in two when a saved chain is read back, so it is
        // refused at load. Codes are not looked up among the segments here, as those are read
        // later.
        for (const std::string& c : texts(n, "codes"))
            if (c.find(';') != std::string::npos)
                n.child("codes").fail(fmt::format("code '{}' holds ';', the saved-chain separator", c));
        if (!cat.looks.count(s.look)) n.child("look").fail(fmt::format("unknown look '{}'", s.look));
        s.codes = texts(n, "codes");
        if (s.codes.empty()) n.fail("a scene needs at least one code");
        // Appending keeps the file's order, which makes the position in the array the scene index;
        // moving a scene in the file changes the index of others.
        cat.scenes.push_back(std::move(s));
    }
}

// Each current value serves as its own fallback, so a key left out keeps the default from
// TrackRules. The values go straight into the catalogue, and those read before a failure stay
// there.
void readRules(const ContentFile& file, TrackRules& r) {
    ContentNode n = file.root().expectObject();
    r.laneSpacing = n.number("laneSpacing", r.laneSpacing);
    ContentNode hero = n.child("hero").expectObject();
    r.standingHeight = hero.number("standingHeight", r.standingHeight);
    r.rolledHeight = hero.number("rolledHeight", r.rolledHeight);
    r.jumpNormalHeight = hero.number("jumpNormalHeight", r.jumpNormalHeight);
    r.jumpMargin = hero.number("jumpMargin", r.jumpMargin);
    ContentNode arc = n.child("jumpCurve").expectObject();
    r.riseSeconds = arc.number("riseSeconds", r.riseSeconds);
    r.hangSeconds = arc.number("hangSeconds", r.hangSeconds);
    r.fallSeconds = arc.number("fallSeconds", r.fallSeconds);
    r.arcTrackSpeed = arc.number("trackSpeed", r.arcTrackSpeed);
    // JumpHeightAt divides by these three values. The hang time is only compared and subtracted,
    // so 0 is allowed for it and gives a curve without a flat top.
    if (r.riseSeconds <= 0 || r.fallSeconds <= 0 || r.arcTrackSpeed <= 0) arc.fail("the jump curve needs times and a speed above 0");
    r.laneChangeDistance = n.number("laneChangeDistance", r.laneChangeDistance);
    r.edgeClear = n.number("edgeClear", r.edgeClear);
    r.wallLaneGap = n.number("wallLaneGap", r.wallLaneGap);
    r.wallMaxX = n.number("wallMaxX", r.wallMaxX);
    r.minNormalScenes = n.integer("minNormalScenes", r.minNormalScenes, 1, 100);
    r.tutorialCodes = n.integer("tutorialCodes", r.tutorialCodes, 1, 100);
}

void readTuning(const ContentFile& file, TrackTuning& t) {
    ContentNode n = file.root().expectObject().child("terrainController").expectObject();
    t.numEditSpeed = n.number("numEditSpeed", t.numEditSpeed);
    t.pointBySpeed = n.number("pointBySpeed", t.pointBySpeed);
    t.stepSpeedMove = n.number("stepSpeedMove", t.stepSpeedMove);
    t.timeChangeSpeed = n.number("timeChangeSpeed", t.timeChangeSpeed);
    t.destanShowMore = n.number("destanShowMore", t.destanShowMore);
    t.distanEffect = n.number("distanEffect", t.distanEffect);
    t.speedEffect = n.number("speedEffect", t.speedEffect);
    t.maxShowTerrainFront = n.integer("maxShowTerrainFront", t.maxShowTerrainFront, 1, 20);
    t.maxShowTerrainBack = n.integer("maxShowTerrainBack", t.maxShowTerrainBack, 1, 20);
    if (t.numEditSpeed <= 0) n.child("numEditSpeed").fail("numEditSpeed must be above 0");
    ContentNode sky = file.root().child("highItems").expectObject();
    t.skyCoins = sky.integer("coins", t.skyCoins, 1, 1000);
    t.skyEffects = sky.integer("effects", t.skyEffects, 1, 100);
    // This block is optional as a whole, and so is each speed in it; what is missing keeps the
    // TrackTuning default. A speed of 0 is accepted.
    if (file.root().has("bonusRoadPiece")) {
        ContentNode piece = file.root().child("bonusRoadPiece").expectObject();
        t.pieceSpeedDownStart = piece.number("speedDownStart", t.pieceSpeedDownStart);
        t.pieceSpeedDownEnd = piece.number("speedDownEnd", t.pieceSpeedDownEnd);
        if (t.pieceSpeedDownStart < 0 || t.pieceSpeedDownEnd < 0) piece.fail("bonusRoadPiece speeds must not be negative");
    }
    // Without this block the four ranges stay at 0, 0. Because of the early return, reading added
    // below would be skipped for such a file, so other settings belong above this line.
    if (!file.root().has("curvedWorld")) return;  // a straight world
    ContentNode bend = file.root().child("curvedWorld").expectObject();
    // Pairs each key with the field it fills. The fields are held by pointer so that the
    // assignment at the end of the loop reaches t itself.
    for (auto [key, range] : {std::pair{"xBend", &t.xBend}, {"yBend", &t.yBend}, {"xBias", &t.xBias}, {"yBias", &t.yBias}}) {
        if (!bend.has(key)) continue;
        ContentNode pair = bend.child(key).expectArray();
        // The size is tested first, so the elements are compared only when there are exactly two.
        // [2, 2] is valid and fixes the amount, while [3, 1] is refused.
        if (pair.size() != 2 || pair.at(0).asNumber() > pair.at(1).asNumber())
            pair.fail(fmt::format("'{}' must be [min, max]", key));
        *range = {pair.at(0).asNumber(), pair.at(1).asNumber()};
    }
}

// Runs one file's reading and turns a ContentError into a message. The first error ends that
// file's reading, which is why a file yields one message at most, while the files after it are
// still tried. Exceptions of other types pass through to the caller.
template <class Fn>
void guarded(std::vector<std::string>& errors, Fn&& fn) {
    try {
        fn();
    } catch (const ContentError& e) {
        errors.push_back(e.what());
    }
}

}  // namespace

CatalogueLoad LoadTrackCatalogue(const std::filesystem::path& folder) {
    CatalogueLoad load;
    TrackCatalogue& cat = load.catalogue;
    // The four shared files are guarded separately, so one load reports the faults of all of them.
    // An error in any of the four, not just in the kinds, stops the load before the segments.
    guarded(load.errors, [&] {
        ContentFile file(folder / "kinds.json");
        ContentNode kinds = file.root().expectObject().child("kinds").expectObject();
        for (const std::string& name : kinds.keys()) cat.kinds[name] = readKind(name, kinds.child(name));
    });
    guarded(load.errors, [&] { readScenes(ContentFile(folder / "scenes.json"), cat); });
    guarded(load.errors, [&] { readRules(ContentFile(folder / "rules.json"), cat.rules); });
    guarded(load.errors, [&] { readTuning(ContentFile(folder / "tuning.json"), cat.tuning); });
    if (!load.ok()) return load;  // segments name kinds: without them every segment would fail too

    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Given an error_code, the iterator of a folder that cannot be opened equals the end iterator.
    // The loop then runs zero times and ec holds the reason, reported below.
    for (auto& entry : std::filesystem::directory_iterator(folder / "segments", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) load.errors.push_back(fmt::format("{}: cannot list segments: {}", (folder / "segments").string(), ec.message()));
    // Directory order is unspecified; sorting gives the same reading order, and so the same order
    // of messages, on each run.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        guarded(load.errors, [&] {
            ContentFile file(path);
            SegmentSpec s = readSegment(file, cat);
            // A00.json has to hold the code "A00". As file names in one folder are unique, this
            // also keeps two segments from claiming the same code and overwriting each other in
            // the map.
            if (s.codeTerrain != path.stem().string())
                file.root().child("codeTerrain").fail(fmt::format("code '{}' differs from the file name '{}'",
                                                                  s.codeTerrain, path.filename().string()));
            // std::move is only a cast, so the key is still read from an intact s before the
            // assignment takes its contents.
            cat.segments[s.codeTerrain] = std::move(s);
        });
    }
    return load;
}

std::filesystem::path TrackContentFolder() { return engine::contentPath("track"); }

}  // namespace content
