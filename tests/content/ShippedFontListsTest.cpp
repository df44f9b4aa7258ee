// Every language's own text, drawn through the game's font lists as the game
// sets them up, has ink and no character without a font.
#include <gtest/gtest.h>

#include <string>

#include "content/PresentationServices.h"
#include "platform/text/UnicodeInfo.h"
#include "platform/text/Utf8.h"

using namespace engine;

namespace {

// The code is the first half of a font list name, so "EN" leads to the lists "EN.A" and "EN.B". It
// also names the test case. The text is UTF-8.
struct Sample {
    const char* code;
    const char* text;
};

class ShippedFontLists : public ::testing::TestWithParam<Sample> {
protected:
    // The services are built once and shared by all languages. They are made from the world, so
    // the world comes first here and goes last in the teardown.
    static void SetUpTestSuite() {
        world = new World;
        services = new PresentationServices(*world, true);
    }
    static void TearDownTestSuite() {
        delete services;
        delete world;
    }
    static World* world;
    static PresentationServices* services;
};
World* ShippedFontLists::world = nullptr;
PresentationServices* ShippedFontLists::services = nullptr;

TEST_P(ShippedFontLists, DrawTheLanguageWithInkAndNoMissingGlyph) {
    FontLibrary& fonts = services->fonts();
    for (const char* list : {".A", ".B"}) {
        std::string name = std::string(GetParam().code) + list;
        ASSERT_TRUE(fonts.hasFontList(name)) << name;
        std::vector<char32_t> chars;
        decodeUtf8(GetParam().text, chars);
        for (char32_t c : chars) {
            // Spaces are left out, since a font need not offer a drawable glyph for them.
            if (!isSpace(c)) {
                // A negative result means that no face of the list covers the character. The
                // message gives its code point in hexadecimal.
                EXPECT_GE(fonts.faceFor(*fonts.fontList(name), 28, c), 0) << name << " U+" << std::hex << uint32_t(c);
            }
        }
        TextRequest r;
        r.text = GetParam().text;
        r.fontList = name;
        r.pixelSize = 28;
        const TextBitmap& b = services->text().render(r);
        size_t ink = 0;
        // Starting at byte 3 and stepping by 4 reads just the alpha of each pixel. A pixel counts
        // as ink when it is more than about half opaque.
        for (size_t i = 3; i < b.rgba.size(); i += 4) ink += b.rgba[i] > 128;
        // The glyph check alone would accept an empty picture, so more than 100 inked pixels are
        // required too.
        EXPECT_GT(ink, 100u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedFontLists,
    ::testing::Values(Sample{"EN", "Tap to play"}, Sample{"RU", "Побежали!"}, Sample{"FR", "Appuyez pour jouer"},
                      Sample{"DE", "Tippen sie spielen"}, Sample{"ES", "Toque para jugar"},
                      Sample{"PT", "Toque para jogar"}, Sample{"SA", "انقر للعب"},
                      Sample{"JP", "タップして 再生する"}, Sample{"KR", "재생하려면 탭하세요"}, Sample{"CN", "点击播放"},
                      Sample{"VN", "Táp để chơi"}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
