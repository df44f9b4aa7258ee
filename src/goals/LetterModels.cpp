#include "goals/LetterModels.h"

#include <algorithm>
#include <cmath>

#include "lang/LanguageFonts.h"
#include "models/ModelParts.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/text/TextRasterizer.h"

namespace {

constexpr int kFace = 64;         // texture pixels a side
constexpr int kGlyphPixels = 50;  // font size of the letter in it
constexpr int kOutline = 3;       // pixels of dark edge round the letter
constexpr float kBlock = 1.0f, kFaceSize = 0.94f;
const engine::Color kToken{1, 0.55f, 0.08f, 1};
const engine::Color kEdge{0.04f, 0.07f, 0.2f, 1};

struct Alpha {
    int width = 0, height = 0;
    std::vector<float> a;
    float at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : a[size_t(y * width + x)]; }
};

// The letter's coverage, its ink centred in a kFace square.
Alpha Centred(const engine::TextBitmap& b) {
    int x0 = b.width, x1 = -1, y0 = b.height, y1 = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.rgba[size_t((y * b.width + x) * 4 + 3)] > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Alpha out{kFace, kFace, std::vector<float>(size_t(kFace * kFace), 0)};
    if (x1 < x0) return out;
    int dx = (kFace - (x1 - x0 + 1)) / 2 - x0, dy = (kFace - (y1 - y0 + 1)) / 2 - y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx >= 0 && ty >= 0 && tx < kFace && ty < kFace)
                out.a[size_t(ty * kFace + tx)] = b.rgba[size_t((y * b.width + x) * 4 + 3)] / 255.0f;
        }
    return out;
}

// The coverage grown by `r` pixels (a square reach, in two passes).
Alpha Grown(const Alpha& in, int r) {
    Alpha across = in, out = in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float m = 0;
            for (int k = -r; k <= r; ++k) m = std::max(m, in.at(x + k, y));
            across.a[size_t(y * in.width + x)] = m;
        }
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float m = 0;
            for (int k = -r; k <= r; ++k) m = std::max(m, across.at(x, y + k));
            out.a[size_t(y * in.width + x)] = m;
        }
    return out;
}

// A letter block: the pickup turns, so each of its four sides shows the letter.
engine::SceneObject& Token(engine::World& world, const std::string& letter, std::shared_ptr<engine::Material> face) {
    engine::SceneObject& token = world.createTemplate("Letter." + letter);
    content::Shape(token, engine::primitives::box({kBlock, kBlock, kBlock}), kToken, {}, 0.15f);
    auto quad = engine::primitives::quad(kFaceSize, kFaceSize);
    for (int side = 0; side < 4; ++side) {
        const float turn = 90.0f * static_cast<float>(side), r = turn * 3.14159265f / 180;
        engine::SceneObject& o = token.createChild("Face" + std::to_string(side));
        // A quad faces -z: turned about y, it faces out of the side it sits on.
        const float out = kBlock / 2 + 0.01f;
        o.transform().setLocalPosition({-out * std::sin(r), 0, -out * std::cos(r)});
        o.transform().setLocalEuler({0, turn, 0});
        o.addComponent<engine::MeshRenderer>(quad, face);
    }
    return token;
}

}  // namespace

engine::Picture LetterFace(const std::string& letter, engine::TextRasterizer& text) {
    engine::TextRequest request;
    request.text = letter;
    request.fontList = FontListName(0, 'A');
    request.pixelSize = kGlyphPixels;
    request.richText = false;
    Alpha glyph = Centred(text.render(request));
    Alpha edge = Grown(glyph, kOutline);
    engine::Picture p(kFace, kFace);
    for (int y = 0; y < kFace; ++y)
        for (int x = 0; x < kFace; ++x) {
            float g = glyph.at(x, y), e = edge.at(x, y);
            // White letter over its dark edge; the edge's alpha decides what is cut out.
            p.setPixel(x, y, {kEdge.r + (1 - kEdge.r) * g, kEdge.g + (1 - kEdge.g) * g, kEdge.b + (1 - kEdge.b) * g, e});
        }
    return p;
}

std::vector<ListChallengeClass> BuildLetterTokens(engine::World& world, engine::TextRasterizer& text) {
    std::vector<ListChallengeClass> letters;
    for (const char* c = kChallengeLetters; *c; ++c) {
        std::string letter(1, *c);
        auto face = std::make_shared<engine::Material>(engine::Color{1, 1, 1, 1});
        face->texture = engine::ImageTexture::make(LetterFace(letter, text));
        face->setFloat("_Cutoff", 0.5f);
        face->setFloat("_Emission", 0.4f);  // the letter stays bright on the block's shaded sides
        letters.emplace_back(letter, Token(world, letter, face).handle());
    }
    return letters;
}
