/*
 * Reads the track catalogue from kinds.json, scenes.json and the JSON files in the segments
 * folder, checking values as it goes. LoadTrackCatalogue runs each file in its own guarded call,
 * which turns a thrown error into an entry of load.errors, so one load can report several bad
 * files, though each stops at its first error. Order matters: kinds come before segments, because
 * readPlaced looks up each object's kind and takes its default height from it. The read functions
 * fill plain structs and signal a bad value by fail().
 */
#include "content/TrackCatalogueLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/ContentFile.h"

namespace content {
namespace {

constexpr float kLaneSpacing = 5.0f;

// The fallback covers an absent key only; a key with an unknown value is an error that lists the
// choices. A shape "boxx" gives: 'boxx' is not a known shape; use one of: box, cylinder, sphere,
// wedge. Nothing is returned after fail(), so it has to throw.
template <class E, size_t N>
E choose(const ContentNode& node, std::string_view key, const std::pair<std::string_view, E> (&names)[N], E fallback) {
    if (!node.has(key)) return fallback;
    ContentNode v = node.child(key);
    std::string t = v.asText();
    for (auto& [name, value] : names)
        if (name == t) return value;
    std::string known;
    for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    v.fail(fmt::format("'{}' is not a known {}; use one of: {}", t, key, known));
}

// Like choose, but for enums that have a parser of their own instead of a name table. An empty
// result from the parser means an unknown name, and fail() must throw before the optional is
// dereferenced.
template <class E>
E enumValue(const ContentNode& node, std::string_view key, std::optional<E> (*parse)(std::string_view), E fallback) {
    if (!node.has(key)) return fallback;
    ContentNode v = node.child(key);
    std::optional<E> e = parse(v.asText());
    if (!e) v.fail(fmt::format("'{}' is not a known {}", v.asText(), key));
    return *e;
}

// An absent key gives an empty list; callers that need an entry check for that themselves, as
// readScenes does for codes.
std::vector<std::string> texts(const ContentNode& node, std::string_view key) {
    std::vector<std::string> out;
    if (!node.has(key)) return out;
    ContentNode list = node.child(key).expectArray();
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).asText());
    return out;
}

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
    // A size left out is 1 on each axis and passes, so failing here means the key was given and
    // the error can point at it.
    if (p.size.x <= 0 || p.size.y <= 0 || p.size.z <= 0) n.child("size").fail("every size must be above 0");
    p.euler = n.vec3("euler", {});
    p.colour = n.colour("colour", {});
    p.collider = choose(n, "collider", kColliders, ColliderKind::none);
    p.lights = n.flag("lights", false);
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
    // Without a barrier section, k.barrier keeps its struct defaults, even for a kind whose role
    // is barrier.
    if (n.has("barrier")) {
        ContentNode b = n.child("barrier").expectObject();
        k.barrier.supportSkis = b.flag("supportSkis", false);
        k.barrier.typeBarrier = enumValue(b, "typeBarrier", &TypeBarrierFromName, TypeBarrier::normal);
        k.barrier.typeFalling = enumValue(b, "typeFalling", &TypeFallingFromName, TypeFalling::back);
        k.barrier.isWallLeft = b.flag("isWallLeft", false);
        k.barrier.isWallRight = b.flag("isWallRight", false);
        k.barrier.neverDestroy = b.flag("neverDestroy", false);
    }
    k.typeItem = enumValue(n, "typeItem", &TypeItemsFromName, TypeItems::coin);
    k.heightItem = n.flag("heightItem", false);
    k.pointFollow = n.flag("pointFollow", false);
    // The struct's own default is passed as the fallback, so it is defined in one place.
    k.triggerSize = n.vec3("triggerSize", k.triggerSize);
    ContentNode parts = n.child("parts").expectArray();
    for (size_t i = 0; i < parts.size(); ++i) k.parts.push_back(readPart(parts.at(i)));
    return k;
}

// Reads one object of a segment. The catalogue's kinds must be loaded already, since the kind is
// checked before its height is used.
PlacedObject readPlaced(const ContentNode& n, const TrackCatalogue& cat) {
    n.expectObject();
    PlacedObject o;
    o.place = n.place();
    o.kind = n.requiredText("kind");
    if (!cat.kind(o.kind)) n.child("kind").fail(fmt::format("unknown kind '{}'; kinds are defined in kinds.json", o.kind));
    if (n.has("lane") && n.has("x")) n.fail("give either 'lane' or 'x', not both");
    // Lanes -1, 0 and 1 become x = -5, 0 and 5. With neither key given, the object stands in the
    // middle lane.
    o.x = n.has("x") ? n.number("x", 0) : kLaneSpacing * static_cast<float>(n.integer("lane", 0, -1, 1));
    // y is filled from the kind when the key is missing, so hasY is what still tells a given
    // height from an inherited one.
    o.hasY = n.has("y");
    o.y = n.number("y", cat.kind(o.kind)->y);
    o.z = n.child("z").asNumber();
    o.count = n.integer("count", 1, 1, 200);
    o.spacing = n.number("spacing", 4.0f);
    o.arc = n.flag("arc", false);
    o.percentShow = n.integer("percentShow", 100, 0, 100);
    // This and heightItem are written only when their key is present; otherwise the field keeps
    // its own default instead of becoming 0 or false.
    if (n.has("speedMove")) o.speedMove = n.number("speedMove", 0);
    if (n.has("heightItem")) o.heightItem = n.flag("heightItem", false);
    if (n.has("other")) {
        ContentNode list = n.child("other").expectArray();
        // Substitutes are read by the same function, so they obey the same rules and may carry
        // substitutes of their own.
        for (size_t i = 0; i < list.size(); ++i) o.other.push_back(readPlaced(list.at(i), cat));
    }
    return o;
}

SegmentSpec readSegment(const ContentFile& file, const TrackCatalogue& cat) {
    ContentNode n = file.root().expectObject();
    SegmentSpec s;
    s.place = n.place();
    s.codeTerrain = n.requiredText("codeTerrain");
    s.lengthTerrain = n.number("lengthTerrain", 5.0f);
    // A length of 0 or less would leave nothing to build: the tile and roadside loops run over the
    // segment's length.
    if (s.lengthTerrain <= 0) n.child("lengthTerrain").fail("lengthTerrain must be above 0");
    s.listTerrainRan = texts(n, "listTerrainRan");
    s.percentRan = n.integer("percentRan", 0, 0, 100);
    s.supportMenu = n.flag("supportMenu", true);
    s.ground = n.text("ground", "solid");
    // Checked here because BuildGround compares with "tiles" only and would build a slab for any
    // other word.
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
    // The fog falls back to the sky colour, so the sky has to be read first.
    l.fog = n.colour("fog", l.sky);
    l.skyline = n.text("skyline", "towers");
    l.minHeight = n.number("minHeight", 6);
    l.maxHeight = n.number("maxHeight", 30);
    ContentNode list = n.child("buildings").expectArray();
    for (size_t i = 0; i < list.size(); ++i) l.buildings.push_back(list.at(i).asColour());
    // BuildRoadside and BuildBackdrop leave the roadside bare without a building colour, so a look
    // lacking one is refused at load.
    if (l.buildings.empty()) n.child("buildings").fail("a look needs at least one building colour");
    return l;
}

void readScenes(const ContentFile& file, TrackCatalogue& cat) {
    ContentNode root = file.root().expectObject();
    ContentNode looks = root.child("looks").expectObject();
    // Looks are read before scenes, so that each scene's look can be checked against the finished
    // map; lookOf then finds it.
    for (auto& [name, value] : looks.json().items()) cat.looks[name] = readLook(name, looks.child(name));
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
        if (!cat.looks.count(s.look)) n.child("look").fail(fmt::format("unknown look '{}'", s.look));
        s.codes = texts(n, "codes");
        // Codes are not compared with the segments here, which are loaded later.
        if (s.codes.empty()) n.fail("a scene needs at least one code");
        cat.scenes.push_back(std::move(s));
    }
}

// Runs one loading step and records its failure instead of passing it on. Just these two exception
// types are caught; others, such as std::bad_alloc, go through to the caller. What the step stored
// before failing stays.
template <class Fn>
void guarded(std::vector<std::string>& errors, Fn&& fn) {
    try {
        fn();
    } catch (const ContentError& e) {
        errors.push_back(e.what());
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(e.what());
    }
}

}  // namespace

// Check ok() before using the catalogue: after an error it holds only what was read up to then,
// with the failed segments absent.
CatalogueLoad LoadTrackCatalogue(const std::filesystem::path& folder) {
    CatalogueLoad load;
    TrackCatalogue& cat = load.catalogue;
    guarded(load.errors, [&] {
        ContentFile file(folder / "kinds.json");
        ContentNode kinds = file.root().expectObject().child("kinds").expectObject();
        for (auto& [name, value] : kinds.json().items()) cat.kinds[name] = readKind(name, kinds.child(name));
    });
    guarded(load.errors, [&] { readScenes(ContentFile(folder / "scenes.json"), cat); });
    if (!load.ok()) return load;  // segments name kinds: without them every segment would fail too

    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty loop and is reported
    // below, where the plain constructor would throw past the guards.
    for (auto& entry : std::filesystem::directory_iterator(folder / "segments", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) load.errors.push_back(fmt::format("{}: cannot list segments: {}", (folder / "segments").string(), ec.message()));
    // Directory order is unspecified; sorting makes the errors come out in the same order on every
    // system.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        guarded(load.errors, [&] {
            ContentFile file(path);
            SegmentSpec s = readSegment(file, cat);
            // The file name must match the code, so A1.json holds code A1. This also keeps two
            // files in the folder from defining the same code, where the later would overwrite the
            // earlier.
            if (s.codeTerrain != path.stem().string())
                file.root().child("codeTerrain").fail(fmt::format("code '{}' differs from the file name '{}'",
                                                                  s.codeTerrain, path.filename().string()));
            cat.segments[s.codeTerrain] = std::move(s);
        });
    }
    return load;
}

// QUINDLE_CONTENT_DIR is a macro, so the folder is fixed when the program is built.
std::filesystem::path TrackContentFolder() { return std::filesystem::path(QUINDLE_CONTENT_DIR) / "track"; }

}  // namespace content
