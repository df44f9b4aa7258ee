/*
 * Turns each board description of the catalogue into a template object. BuildBoard creates the
 * object, BoardBuilder places the parts for the board's shape and paints the pattern on the
 * surface they leave, and then the controller, sparks, body attachments and magnet are added.
 * BuildHoverboardModels looks for a finished template in the world before it builds one.
 * HoverboardLooks works apart from this and makes one plain box and material per board.
 */
#include "content/HoverboardModels.h"

#include "models/CharacterModels.h"
#include "models/ModelParts.h"
#include "content/PowerUpParts.h"
#include "ui/UiSprites.h"
#include "hero/PlaySparksSkis.h"
#include "hero/SkisController.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace content {
namespace {

constexpr float kDeck = 0.1f;      // deck thickness
constexpr float kDeckGlow = 0.1f;  // a little light of its own, so that dark decks read on the road

// Where a board's pattern goes: the top it lies on and the room there.
struct Top {
    // Height of the painted surface above the board's origin; the default is for a deck of kDeck
    // centred there, so 0.05.
    float y = kDeck / 2, width = 1, length = 1;
};

// Keeps references to the board and its look, so both must outlive the builder. Build comes before
// Pattern, because the Top it returns tells Pattern where to paint. In all shapes +z is the nose
// and the origin lies in the middle of the board.
class BoardBuilder {
public:
    BoardBuilder(engine::SceneObject& board, const BoardLook& look) : board_(board), b_(look) {}

    Top Build() {
        switch (b_.shape) {
            case BoardShape::twinTip: return TwinTip();
            case BoardShape::split: return Split();
            case BoardShape::arrow: return Arrow();
            case BoardShape::heavy: return Heavy();
            case BoardShape::bunny: return Bunny();
            case BoardShape::guitar: return Guitar();
            case BoardShape::wings: return Wings();
            case BoardShape::shell: return Shell();
            case BoardShape::turbo: return Turbo();
            // A shape without a case of its own gets the classic deck, so a Top is returned for
            // every value.
            default: return Classic();
        }
    }

    void Pattern(const Top& top) {
        // The painted pieces are 0.02 thick, so raising their centre by 0.01 rests them on the
        // surface instead of sinking them into it.
        const float y = top.y + 0.01f, w = top.width, l = top.length;
        switch (b_.pattern) {
            case BoardPattern::stripe: Paint(PartShape::box, {w * 0.18f, 0.02f, l * 0.85f}, {0, y, 0}); break;
            case BoardPattern::twinStripes:
                for (float x : {-0.22f, 0.22f}) Paint(PartShape::box, {w * 0.1f, 0.02f, l * 0.85f}, {x * w, y, 0});
                break;
            case BoardPattern::bands:
                // On a length of 2 the bands are 0.16 long and lie at z -0.5, 0 and 0.5.
                for (float z : {-0.25f, 0.0f, 0.25f}) Paint(PartShape::box, {w * 0.95f, 0.02f, l * 0.08f}, {0, y, z * l});
                break;
            case BoardPattern::dots:
                // The offsets are fractions of the room, x of its width and z of its length. Both
                // sides of a dot come from the width, so the dots stay round on a long board.
                for (engine::Vec3 at : {engine::Vec3{0, 0, 0}, {-0.25f, 0, -0.28f}, {0.25f, 0, -0.28f}, {-0.25f, 0, 0.28f}, {0.25f, 0, 0.28f}})
                    Paint(PartShape::cylinder, {w * 0.2f, 0.02f, w * 0.2f}, {at.x * w, y, at.z * l});
                break;
            default: break;
        }
    }

private:
    void Deck(engine::Vec3 size, engine::Vec3 at = {}, PartShape shape = PartShape::box, engine::Vec3 euler = {}) {
        UnitShape(board_, shape, size, b_.deck, at, kDeckGlow, euler);
    }
    // Uses the look's own edge colour and glow strength, whereas Deck gives every board the same
    // faint kDeckGlow.
    void Glow(engine::Vec3 size, engine::Vec3 at, PartShape shape = PartShape::box, engine::Vec3 euler = {}) {
        UnitShape(board_, shape, size, b_.edge, at, b_.glow, euler);
    }
    void Paint(PartShape shape, engine::Vec3 size, engine::Vec3 at, engine::Vec3 euler = {}) {
        UnitShape(board_, shape, size, b_.patternColour, at, 0.2f, euler);
    }
    // The glowing rim under a deck of this size.
    void Rim(float width, float length, engine::Vec3 at = {}) {
        // The slab is 0.04 thick and centred 0.02 below the deck's underside, so the two touch:
        // for a deck at height 0 it spans -0.09 to -0.05. The added 0.05 lets 0.025 show on each
        // side. The height is reckoned from kDeck, whatever thickness the caller's deck has.
        Glow({width + 0.05f, 0.04f, length + 0.05f}, {at.x, at.y - kDeck / 2 - 0.02f, at.z});
    }
    // The wedge is 0.3 long and centred on z, so callers pass half the deck's length plus 0.15 to
    // make it start where the deck ends. For the tail it is turned half round and z is negative.
    void Nose(float width, float z, bool back = false) {
        Deck({width, kDeck, 0.3f}, {0, 0, z}, PartShape::wedge, {0, back ? 180.0f : 0.0f, 0});
    }

    Top Classic() {
        Deck({b_.width, kDeck, b_.length});
        Rim(b_.width, b_.length);
        Nose(b_.width, b_.length / 2 + 0.15f);
        // The nose is left out of the room, which keeps the pattern on the flat deck.
        return {kDeck / 2, b_.width, b_.length};
    }
    Top TwinTip() {
        Top top = Classic();
        Nose(b_.width, -(b_.length / 2 + 0.15f), true);
        return top;
    }
    // Two rails held by glowing bars.
    Top Split() {
        // Each rail takes 0.38 of the width and is centred at 0.31 of it, so it reaches from 0.12
        // to 0.5: the outer edges match the board's width and a gap of 0.24 stays open in the
        // middle.
        const float rail = b_.width * 0.38f;
        for (float side : {-1.0f, 1.0f}) {
            engine::Vec3 at{side * b_.width * 0.31f, 0, 0};
            Deck({rail, kDeck, b_.length}, at);
            Rim(rail, b_.length, at);
            Deck({rail, kDeck, 0.3f}, {at.x, 0, b_.length / 2 + 0.15f}, PartShape::wedge);
        }
        // The bars span the full width to bridge the gap. Centred on the rails' upper surface,
        // they sink in by half their 0.06.
        for (float z : {-0.33f, 0.0f, 0.33f}) Glow({b_.width, 0.06f, 0.12f}, {0, kDeck / 2, z * b_.length});
        return {kDeck / 2, b_.width, b_.length};
    }
    // A long deck with a pointed nose and two fins at the tail.
    Top Arrow() {
        const float w = b_.width * 0.8f;
        Deck({w, kDeck, b_.length});
        Rim(w, b_.length);
        // A square turned by 45 degrees is as wide as its diagonal, 0.71 * 1.414 or about 1 times
        // w. Its side corners therefore meet the deck's edges and its front corner makes the
        // point.
        Deck({w * 0.71f, kDeck, w * 0.71f}, {0, 0, b_.length / 2}, PartShape::box, {0, 45, 0});
        for (float side : {-1.0f, 1.0f})
            Glow({0.1f, 0.28f, 0.42f}, {side * w * 0.42f, 0.14f, -b_.length / 2 + 0.22f}, PartShape::wedge, {0, 180, 0});
        return {kDeck / 2, w, b_.length};
    }
    // A thick deck on a wide glowing underside, with bumpers along its sides.
    Top Heavy() {
        const float t = 0.22f;
        Deck({b_.width, t, b_.length});
        // Rim places its slab for a deck of kDeck, so this thicker deck sets its own: with t at
        // 0.22 it is centred at -0.14 and touches the underside at -0.11.
        Glow({b_.width * 0.9f, 0.06f, b_.length * 0.92f}, {0, -t / 2 - 0.03f, 0});
        for (float side : {-1.0f, 1.0f})
            Deck({0.16f, b_.length, 0.16f}, {side * b_.width / 2, 0, 0}, PartShape::capsule, {90, 0, 0});
        Deck({b_.width, t, 0.3f}, {0, 0, b_.length / 2 + 0.15f}, PartShape::wedge);
        return {t / 2, b_.width, b_.length};
    }
    // Round ends, two long ears at the nose and a round tail.
    Top Bunny() {
        // The round ends add half a width each, so the straight part is one width shorter and the
        // total stays b_.length. A length of 1.6 and a width of 0.5 give 1.1, and the ends reach
        // 0.55 + 0.25 = 0.8. The length must exceed the width.
        const float straight = b_.length - b_.width;
        Deck({b_.width, kDeck, straight});
        for (float end : {-1.0f, 1.0f}) Deck({b_.width, kDeck, b_.width}, {0, 0, end * straight / 2}, PartShape::cylinder);
        Rim(b_.width, b_.length);
        for (float side : {-1.0f, 1.0f}) {
            engine::Vec3 ear{side * 0.16f, 0.3f, b_.length / 2 - 0.2f};
            Glow({0.16f, 0.55f, 0.08f}, ear, PartShape::capsule, {-10, 0, -side * 14});
            // The inner ear is smaller and moved 0.03 forward with the same tilt, so it shows on
            // the front of the glowing ear.
            Paint(PartShape::capsule, {0.08f, 0.4f, 0.05f}, {ear.x, ear.y, ear.z + 0.03f}, {-10, 0, -side * 14});
        }
        Glow({0.24f, 0.24f, 0.24f}, {0, 0.1f, -b_.length / 2}, PartShape::sphere);
        return {kDeck / 2, b_.width, straight};
    }
    // A guitar: a round body at the tail, the neck forward, glowing strings.
    Top Guitar() {
        const float w = b_.width, l = b_.length;
        Deck({w, kDeck, w}, {0, 0, -l * 0.32f}, PartShape::cylinder);
        Deck({w * 0.82f, kDeck, w * 0.82f}, {0, 0, -l * 0.08f}, PartShape::cylinder);
        Deck({w * 0.24f, kDeck * 0.8f, l * 0.42f}, {0, 0, l * 0.26f});
        Deck({w * 0.36f, kDeck, 0.26f}, {0, 0, l * 0.5f});
        Paint(PartShape::cylinder, {w * 0.3f, 0.02f, w * 0.3f}, {0, kDeck / 2 + 0.01f, -l * 0.12f});
        for (float x : {-0.05f, 0.0f, 0.05f}) Glow({0.015f, 0.02f, l * 0.8f}, {x, kDeck / 2 + 0.02f, l * 0.08f});
        Rim(w, w, {0, 0, -l * 0.32f});
        // Pattern paints around the board's origin and takes no offset, so the short room keeps it
        // off most of the neck, which begins at 0.05 of the length.
        return {kDeck / 2, w * 0.6f, l * 0.2f};
    }
    // A deck with a wing out at each side, tipped with light.
    Top Wings() {
        Top top = Classic();
        for (float side : {-1.0f, 1.0f}) {
            const float span = b_.width * 0.6f;
            // Taking off 0.04 pushes the wing's inner edge into the deck, so no gap opens at the
            // joint when the wing is tilted.
            engine::Vec3 at{side * (b_.width / 2 + span / 2 - 0.04f), 0.06f, -0.15f};
            Deck({span, 0.04f, b_.length * 0.42f}, at, PartShape::wedge, {0, 0, side * 12});
            Glow({0.05f, 0.05f, b_.length * 0.4f}, {side * (b_.width / 2 + span - 0.05f), 0.12f, -0.15f});
        }
        return top;
    }
    // A shell: a low dome with a head and four flippers.
    Top Shell() {
        const float dome = 0.26f;
        Deck({b_.width, dome, b_.length}, {0, 0.02f, 0}, PartShape::sphere);
        Rim(b_.width * 0.8f, b_.length * 0.8f, {0, 0.02f, 0});
        // Head and flippers take the edge colour with a fixed 0.2 instead of going through Glow,
        // so the look's glow strength does not change them.
        UnitShape(board_, PartShape::sphere, {0.3f, 0.22f, 0.34f}, b_.edge, {0, 0.02f, b_.length / 2 + 0.08f}, 0.2f);
        for (float side : {-1.0f, 1.0f})
            for (float end : {-1.0f, 1.0f})
                UnitShape(board_, PartShape::box, {0.34f, 0.04f, 0.18f}, b_.edge,
                          {side * b_.width * 0.45f, -0.04f, end * b_.length * 0.3f}, 0.2f, {0, side * end * 30, 0});
        // The dome peaks at 0.02 + 0.13 = 0.15 and falls away from there, so the flat pattern is
        // set 0.02 lower and kept to 0.7 of each side.
        return {0.02f + dome / 2 - 0.02f, b_.width * 0.7f, b_.length * 0.7f};
    }
    // A wide deck with two thrusters burning at its tail and a spoiler on the nose.
    Top Turbo() {
        const float t = 0.12f;
        Deck({b_.width, t, b_.length});
        Rim(b_.width, b_.length);
        Nose(b_.width, b_.length / 2 + 0.15f);
        for (float side : {-1.0f, 1.0f}) {
            float x = side * b_.width * 0.3f;
            // The quarter turn lays the cylinder along the board. It is 0.5 long, so its rear face
            // is 0.25 behind its centre, just where the glowing disc is put.
            UnitShape(board_, PartShape::cylinder, {0.32f, 0.5f, 0.32f}, {0.55f, 0.57f, 0.62f, 1}, {x, 0.06f, -b_.length / 2},
                      0.1f, {90, 0, 0});
            Glow({0.24f, 0.04f, 0.24f}, {x, 0.06f, -b_.length / 2 - 0.25f}, PartShape::cylinder, {90, 0, 0});
        }
        return {t / 2, b_.width, b_.length};
    }

    engine::SceneObject& board_;
    const BoardLook& b_;
};

void AddSparks(engine::SceneObject& board, float width) {
    auto& sparks = board.addComponent<PlaySparksSkis>();
    for (bool left : {true, false}) {
        engine::ParticleEmitter& e = PowerUpEmitter(board, left ? "SparksLeft" : "SparksRight",
                                                    {left ? -width / 2 : width / 2, 0, -0.6f}, {1, 0.9f, 0.4f, 1});
        // Enabling the board must not set off the sparks; PlaySparksSkis gets a pointer to each
        // emitter instead.
        e.playOnEnable = false;
        e.bursts = {{0, 25}};
        e.direction = {left ? -1.0f : 1.0f, 0.6f, -0.5f};
        (left ? sparks.parLeft : sparks.parRight) = &e;
    }
}

engine::SceneObject& BuildBoard(engine::World& world, const PowerUpTuning& tuning, const CharacterCatalogue& catalogue,
                                const BoardLook& look) {
    // BuildHoverboardModels searches for this same name, so the two spellings must change
    // together, or boards would be built again on each call.
    engine::SceneObject& board = world.createTemplate("Skis" + look.idSkis);
    BoardBuilder builder(board, look);
    // The argument is evaluated first, so the parts are in place and their Top is known when the
    // pattern is painted.
    builder.Pattern(builder.Build());
    auto& info = board.addComponent<SkisController>();
    info.idSkis = look.idSkis;
    info.costSkis = static_cast<float>(look.costSkis);
    info.noteSkis = look.noteSkis;
    if (look.sale) info.iconSale = kIconSale;
    AddSparks(board, look.width);
    AttachToEveryBody(board, catalogue, kBoneBoard, {});
    AddPowerUpMagnet(board, TypeMagnet::hoverboard, tuning.hoverboard);
    return board;
}

}  // namespace

const std::vector<SetupMeshHoverboard>& HoverboardLooks() {
    // The list is filled on the first call and kept until the program ends, so the catalogue must
    // be loaded by then and hold at least one board, the one that all proportions refer to.
    static const std::vector<SetupMeshHoverboard> looks = [] {
        const CharacterCatalogue& catalogue = LoadedCharacterCatalogue();
        const BoardLook& first = catalogue.hoverboards.front();
        std::vector<SetupMeshHoverboard> all;
        for (const BoardLook& b : catalogue.hoverboards) {
            auto material = engine::Material::make(b.deck);
            // The base light is the same as on the built decks; a glow of 0.5 raises it to 0.1 +
            // 0.2 * 0.5 = 0.2.
            material->setFloat("_Emission", kDeckGlow + 0.2f * b.glow);
            all.push_back({b.idSkis, engine::primitives::box({b.width / first.width, 1, b.length / first.length}),
                           std::move(material)});
        }
        return all;
    }();
    return looks;
}

std::vector<std::string> HoverboardCodes() {
    std::vector<std::string> codes;
    for (const BoardLook& b : LoadedCharacterCatalogue().hoverboards) codes.push_back(b.idSkis);
    return codes;
}

std::vector<engine::SceneObject*> BuildHoverboardModels(engine::World& world, const PowerUpTuning& tuning) {
    const CharacterCatalogue& catalogue = LoadedCharacterCatalogue();
    std::vector<engine::SceneObject*> boards;
    for (const BoardLook& look : catalogue.hoverboards) {
        // A template found here is used as it is, so a different tuning passed in a later call has
        // no effect on it.
        engine::SceneObject* t = world.findTemplate("Skis" + look.idSkis);
        boards.push_back(t ? t : &BuildBoard(world, tuning, catalogue, look));
    }
    return boards;
}

}  // namespace content
