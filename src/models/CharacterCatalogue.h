#pragma once
// The characters and hoverboards to collect (content/hero/characters.json):
// the body types with their proportions, each character's codes, price,
// description row, sale badge, colours, extra parts and greeting, and each
// hoverboard's codes, price, shape, size, colours and pattern. A bad entry is
// logged and left out; a file without a usable character or hoverboard gives
// the built-in runner and board.
#include <filesystem>
#include <string>
#include <vector>

#include "models/ModelParts.h"
#include "platform/audio/Synth.h"
#include "platform/math/Vec.h"

namespace content {

struct BodyShape {
    std::string codeBody = "N01";
    float scale = 1.0f;       // of the whole model
    float shoulders = 0.55f;  // the arms' x at the shoulders
    float torsoRadius = 0.42f, torsoHeight = 1.1f, torsoWidth = 1.0f, torsoDepth = 1.0f;
    engine::Vec3 hips{0.8f, 0.35f, 0.45f};
    float head = 0.33f;  // radius
    float arm = 0.13f, leg = 0.17f;  // radii
    float legSpacing = 0.22f;        // each leg's x
    float foot = 1.0f;               // size of the feet (and the sneakers on them)
};

struct ModelPart {
    std::string bone;
    PartShape shape = PartShape::box;
    engine::Vec3 size{0.1f, 0.1f, 0.1f};  // whole extents
    engine::Vec3 at{};
    engine::Vec3 angles{};  // Euler degrees
    engine::Color colour{1, 1, 1, 1};
    float glow = 0;
    bool mirror = false;    // a copy on the other side too
    bool menuOnly = false;  // taken off for a run and on a hoverboard
};

// The colours that dress the body itself.
struct BodyColours {
    engine::Color skin{0.96f, 0.78f, 0.62f, 1}, top{0.15f, 0.55f, 0.95f, 1}, sleeves{0.15f, 0.55f, 0.95f, 1},
        hips{0.2f, 0.22f, 0.3f, 1}, legs{0.2f, 0.22f, 0.3f, 1}, shoes{0.95f, 0.3f, 0.2f, 1}, eyes{0.1f, 0.1f, 0.15f, 1};
};

struct HeroVoice {
    float note = 64;  // MIDI
    engine::Wave wave = engine::Wave::Square;
    float glide = 5;  // semitones over the greeting
};

struct CharacterLook {
    std::string idHero = "001";
    std::string codeBody = "N01";
    int costHero = 0;
    int noteHero = 0;
    bool sale = false;
    BodyColours colours;
    std::vector<ModelPart> parts;
    HeroVoice voice;
};

enum class BoardShape { classic, twinTip, split, arrow, heavy, bunny, guitar, wings, shell, turbo };
enum class BoardPattern { none, stripe, twinStripes, bands, dots };

struct BoardLook {
    std::string idSkis = "001";
    int costSkis = 0;
    int noteSkis = 0;
    bool sale = false;
    BoardShape shape = BoardShape::classic;
    float length = 1.9f, width = 0.75f;
    engine::Color deck{0.1f, 0.45f, 0.95f, 1}, edge{0.3f, 0.9f, 1, 1}, patternColour{1, 1, 1, 1};
    BoardPattern pattern = BoardPattern::stripe;
    float glow = 0.8f;
};

struct CharacterCatalogue {
    static constexpr int kHeroNotes = 7;   // rows of the characters' description table
    static constexpr int kSkisNotes = 10;  // rows of the hoverboards' description table

    std::vector<BodyShape> bodies;
    std::vector<CharacterLook> characters;
    std::vector<BoardLook> hoverboards;

    // The body of that code (the first body when there is none).
    const BodyShape& Body(const std::string& codeBody) const;
};

CharacterCatalogue ReadCharacterCatalogue(const std::filesystem::path& file);
// content/hero/characters.json, read once.
const CharacterCatalogue& LoadedCharacterCatalogue();

}  // namespace content
