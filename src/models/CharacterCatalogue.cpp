/*
 * Reads the character and hoverboard catalogue from JSON and checks each value on the way. The
 * Read functions build one entry each and report a fault through fail, which throws; ReadList
 * catches that, logs it and goes on with the next entry. Bodies are read before characters,
 * because a character must name a body that was accepted. Complete then fills any list that is
 * still empty with a built-in entry, so the finished catalogue has at least one of each.
 */
#include "models/CharacterCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace content {
namespace {

using engine::ContentNode;
using Palette = std::map<std::string, engine::Color, std::less<>>;

// The position of a name in the array becomes the enum value, so each array must keep the order of
// its enum: "arrow" is at index 3 and gives BoardShape::arrow. A missing key takes the fallback's
// own name and finds it again. There is no return at the end because fail does not come back.
template <class Enum, size_t N>
Enum Named(const ContentNode& entry, std::string_view key, const std::array<const char*, N>& names, Enum fallback) {
    std::string name = entry.text(key, names[static_cast<size_t>(fallback)]);
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    entry.child(key).fail(fmt::format("'{}' is no {} (one of {})", name, key, fmt::join(names, ", ")));
}

constexpr std::array<const char*, 5> kShapes{"box", "sphere", "cylinder", "capsule", "wedge"};
constexpr std::array<const char*, 10> kBoardShapes{"classic", "twinTip", "split", "arrow", "heavy",
                                                   "bunny",   "guitar",  "wings", "shell", "turbo"};
constexpr std::array<const char*, 5> kPatterns{"none", "stripe", "twinStripes", "bands", "dots"};
constexpr std::array<const char*, 5> kWaves{"sine", "square", "triangle", "saw", "noise"};

float Positive(const ContentNode& entry, std::string_view key, float fallback) {
    float v = entry.number(key, fallback);
    // Zero is refused as well as negative values, and the fault costs the whole entry, not just
    // this field.
    if (v <= 0) entry.child(key).fail(fmt::format("{} must be above 0", key));
    return v;
}

BodyShape ReadBody(const ContentNode& n) {
    BodyShape b;
    b.codeBody = n.requiredText("codeBody");
    b.scale = Positive(n, "scale", b.scale);
    b.shoulders = Positive(n, "shoulders", b.shoulders);
    if (std::optional<ContentNode> torso = n.find("torso")) {
        // The torso is given whole or not at all: without the key all four defaults stay, and a
        // list of any other length is a fault.
        if (!torso->isArray() || torso->size() != 4) torso->fail("torso is [radius, height, width, depth]");
        b.torsoRadius = torso->at(0).asNumber();
        b.torsoHeight = torso->at(1).asNumber();
        b.torsoWidth = torso->at(2).asNumber();
        b.torsoDepth = torso->at(3).asNumber();
    }
    b.hips = n.vec3("hips", b.hips);
    b.head = Positive(n, "head", b.head);
    b.arm = Positive(n, "arm", b.arm);
    b.leg = Positive(n, "leg", b.leg);
    b.legSpacing = Positive(n, "legSpacing", b.legSpacing);
    b.foot = Positive(n, "foot", b.foot);
    // The torso and hip numbers are read without Positive, so their check is made here, after the
    // defaults have been merged in.
    if (b.torsoRadius <= 0 || b.torsoHeight <= 0 || b.torsoWidth <= 0 || b.torsoDepth <= 0 || b.hips.x <= 0 ||
        b.hips.y <= 0 || b.hips.z <= 0)
        n.fail("the torso and the hips need sizes above 0");
    return b;
}

engine::Color PaletteColour(const ContentNode& n, const Palette& palette) {
    std::string name = n.asText();
    // A leading # means a literal colour; any other text, even an empty one, must be a name in the
    // character's own palette.
    if (!name.empty() && name[0] == '#') return n.asColour();
    auto found = palette.find(name);
    if (found == palette.end()) n.fail(fmt::format("no colour named '{}' in the character's colours", name));
    return found->second;
}

ModelPart ReadPart(const ContentNode& n, const Palette& palette) {
    ModelPart p;
    p.bone = n.requiredText("bone");
    p.shape = Named(n, "shape", kShapes, p.shape);
    p.size = n.vec3("size", p.size);
    // One axis at zero is enough to refuse the part. The error passes through ReadCharacter up to
    // ReadList, so a single bad part leaves out the whole character.
    if (p.size.x <= 0 || p.size.y <= 0 || p.size.z <= 0) n.child("size").fail("a part's size must be above 0 on every axis");
    p.at = n.vec3("at", p.at);
    p.angles = n.vec3("angles", p.angles);
    p.colour = PaletteColour(n.child("colour"), palette);
    // Glow is clamped and not refused: 1.5 becomes 1 and -0.2 becomes 0.
    p.glow = std::clamp(n.number("glow", 0), 0.0f, 1.0f);
    p.mirror = n.flag("mirror", false);
    p.menuOnly = n.flag("menuOnly", false);
    return p;
}

// Only these seven names dress the body, and one the palette lacks keeps its default from
// BodyColours. Other names in the palette are allowed and serve the parts.
void ReadBodyColours(const Palette& palette, BodyColours& c) {
    const std::pair<const char*, engine::Color*> fields[] = {{"skin", &c.skin}, {"top", &c.top},   {"sleeves", &c.sleeves},
                                                             {"hips", &c.hips}, {"legs", &c.legs}, {"shoes", &c.shoes},
                                                             {"eyes", &c.eyes}};
    for (auto [name, colour] : fields)
        if (auto found = palette.find(name); found != palette.end()) *colour = found->second;
}

CharacterLook ReadCharacter(const ContentNode& n, const std::vector<BodyShape>& bodies) {
    CharacterLook c;
    c.idHero = n.requiredText("idHero");
    c.codeBody = n.requiredText("codeBody");
    // A body that was left out for a fault takes with it the characters that name it.
    if (std::none_of(bodies.begin(), bodies.end(), [&](const BodyShape& b) { return b.codeBody == c.codeBody; }))
        n.child("codeBody").fail(fmt::format("no body type '{}' in the bodies", c.codeBody));
    c.costHero = n.integer("costHero", 0, 0, 100'000'000);
    // The note is a row index, so with 7 rows it runs from 0 to 6.
    c.noteHero = n.integer("noteHero", 0, 0, CharacterCatalogue::kHeroNotes - 1);
    c.sale = n.flag("sale", false);
    // The palette must be complete before the parts are read, since they look up their colours in
    // it by name.
    Palette palette;
    if (std::optional<ContentNode> colours = n.find("colours"))
        for (const std::string& name : colours->expectObject().keys()) palette[name] = colours->child(name).asColour();
    ReadBodyColours(palette, c.colours);
    if (std::optional<ContentNode> parts = n.find("parts"))
        for (size_t i = 0; i < parts->expectArray().size(); ++i) c.parts.push_back(ReadPart(parts->at(i), palette));
    if (std::optional<ContentNode> voice = n.find("voice")) {
        c.voice.note = voice->number("note", c.voice.note);
        c.voice.wave = Named(*voice, "wave", kWaves, c.voice.wave);
        c.voice.glide = voice->number("glide", c.voice.glide);
    }
    return c;
}

BoardLook ReadBoard(const ContentNode& n) {
    BoardLook b;
    b.idSkis = n.requiredText("idSkis");
    b.costSkis = n.integer("costSkis", 0, 0, 100'000'000);
    // With 10 description rows the index runs from 0 to 9.
    b.noteSkis = n.integer("noteSkis", 0, 0, CharacterCatalogue::kSkisNotes - 1);
    b.sale = n.flag("sale", false);
    b.shape = Named(n, "shape", kBoardShapes, b.shape);
    b.length = Positive(n, "length", b.length);
    b.width = Positive(n, "width", b.width);
    b.deck = n.colour("deck", b.deck);
    b.edge = n.colour("edge", b.edge);
    b.pattern = Named(n, "pattern", kPatterns, b.pattern);
    b.patternColour = n.colour("patternColour", b.patternColour);
    b.glow = std::clamp(n.number("glow", b.glow), 0.0f, 1.0f);
    return b;
}

// Reads every entry of the list `key`; an entry with a fault, or whose code
// an earlier one has, is logged and left out.
template <class T, class Read, class Code>
std::vector<T> ReadList(const ContentNode& root, const char* key, Read read, Code code) {
    std::vector<T> out;
    std::optional<ContentNode> list = engine::readList(root, key);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            T entry = read(list->at(i));
            // Only accepted entries are compared, so a faulty entry does not reserve its code and
            // a later good one may use it. The fail for a duplicate is thrown inside the try and
            // is logged like any other fault.
            if (std::any_of(out.begin(), out.end(), [&](const T& e) { return code(e) == code(entry); }))
                list->at(i).fail(fmt::format("the code '{}' is taken by an earlier entry", code(entry)));
            out.push_back(std::move(entry));
        } catch (const engine::ContentError& e) {
            engine::logWarn("{}; that entry of '{}' is left out", e.what(), key);
        }
    }
    return out;
}

// Each list is completed on its own, so a file with good boards but no usable character keeps its
// boards. Bodies come first because the built-in runner needs one to refer to.
void Complete(CharacterCatalogue& c, const std::string& file) {
    if (c.bodies.empty()) {
        engine::logWarn("{}: no usable body type; using the built-in runner's", file);
        c.bodies.emplace_back();
    }
    if (c.characters.empty()) {
        engine::logWarn("{}: no usable character; using the built-in runner", file);
        CharacterLook runner;
        // The default code may not be among the bodies read from the file, so the runner takes the
        // first body there is.
        runner.codeBody = c.bodies.front().codeBody;
        c.characters.push_back(runner);
    }
    if (c.hoverboards.empty()) {
        engine::logWarn("{}: no usable hoverboard; using the built-in board", file);
        c.hoverboards.emplace_back();
    }
}

}  // namespace

const BodyShape& CharacterCatalogue::Body(const std::string& codeBody) const {
    for (const BodyShape& b : bodies)
        if (b.codeBody == codeBody) return b;
    // Needs a non-empty list, which Complete ensures for a catalogue that comes from
    // ReadCharacterCatalogue.
    return bodies.front();
}

CharacterCatalogue ReadCharacterCatalogue(const std::filesystem::path& file) {
    CharacterCatalogue c;
    // A null result skips both branches below, and Complete then supplies everything.
    std::unique_ptr<engine::ContentFile> read = engine::ContentFile::tryLoad(file, "using the built-in runner and board");
    if (read && read->root().isObject()) {
        ContentNode root = read->root();
        c.bodies = ReadList<BodyShape>(root, "bodies", ReadBody, [](const BodyShape& b) { return b.codeBody; });
        // c.bodies is captured by reference and has to be filled already; with this line moved
        // above the previous one, no character would find its body.
        c.characters = ReadList<CharacterLook>(root, "characters", [&](const ContentNode& n) { return ReadCharacter(n, c.bodies); },
                                               [](const CharacterLook& h) { return h.idHero; });
        c.hoverboards = ReadList<BoardLook>(root, "hoverboards", ReadBoard, [](const BoardLook& b) { return b.idSkis; });
    } else if (read) {
        read->root().warn("not a JSON object; using the built-in runner and board");
    }
    Complete(c, file.string());
    return c;
}

const CharacterCatalogue& LoadedCharacterCatalogue() {
    // Initialised on the first call and kept until the program ends, so references into it stay
    // valid and later edits to the file are not picked up.
    static const CharacterCatalogue catalogue = ReadCharacterCatalogue(engine::contentPath("hero/characters.json"));
    return catalogue;
}

}  // namespace content
