/*
 * Checks that a text colour is moved away from its backdrop until it reads, and no further. The
 * table test calls readableOn directly and measures the result with contrastRatio. The rendering
 * test goes through the font library and the rasterizer and measures the pixels that come out,
 * which shows that the correction touches colours from tags but not the request's own colour.
 */
#include "platform/text/ReadableColor.h"

#include <gtest/gtest.h>

#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/text/NotoFonts.h"

using namespace engine;

namespace {
constexpr Color kDarkBlue{0.07f, 0.16f, 0.38f, 1};  // the dialogs' box
constexpr Color kDarkGreen = Color::rgb8(0, 128, 0);  // what "green" names in markup

struct ReadableCase {
    const char* name;
    Color colour, backdrop;
    bool keeps;  // already readable: left as it is
};
class ReadableOn : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableOn, ReachesTheContrastOfRunningTextAndNoMore) {
    const ReadableCase& c = GetParam();
    Color shown = readableOn(c.colour, c.backdrop);
    EXPECT_GE(contrastRatio(shown, c.backdrop), 4.5f);
    if (c.keeps) {
        EXPECT_EQ(shown, c.colour);
    } else {
        // With the check above this leaves a window from 4.5 to 4.7, so a plain jump to white
        // would fail.
        EXPECT_LT(contrastRatio(shown, c.backdrop), 4.7f) << "lifted further than needed";
    }
    EXPECT_EQ(shown.a, c.colour.a);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ReadableOn,
    ::testing::Values(ReadableCase{"GreenOnDarkBlue", kDarkGreen, kDarkBlue, false},
                      ReadableCase{"NavyOnDarkBlue", Color::rgb8(0, 0, 128), kDarkBlue, false},
                      ReadableCase{"YellowOnWhite", Color::rgb8(255, 255, 0), {1, 1, 1, 1}, false},
                      ReadableCase{"LimeOnDarkBlue", Color::rgb8(0, 255, 0), kDarkBlue, true},
                      ReadableCase{"OrangeOnDarkBlue", Color::rgb8(255, 165, 0), kDarkBlue, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableOn, ContrastRatioSpansOneToTwentyOne) {
    // The ends of the scale follow from (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21 for
    // white on black, and 1 for equal colours.
    EXPECT_NEAR(contrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(kDarkBlue, kDarkBlue), 1.0f, 0.001f);
}

// The welcome bonus names its reward in a colour tag: on the dark box it must read.
TEST(ReadableOn, TaggedWordsAreDrawnReadableOnTheirBackdrop) {
    FontLibrary fonts;
    defineNotoLists(fonts);
    FontTextRasterizer text(fonts);
    TextRequest r;
    r.text = "unlock <color=green>IIII</color>";
    r.fontList = "A";
    r.pixelSize = 40;
    r.backdrop = kDarkBlue;
    auto brightestGreen = [](const TextBitmap& b) {
        float best = 1;
        // Counts fully opaque pixels whose green exceeds their red by more than 20, which leaves
        // out blended glyph edges and the untagged grey or white letters.
        for (size_t i = 0; i < b.rgba.size(); i += 4)
            if (b.rgba[i + 3] == 255 && b.rgba[i + 1] > b.rgba[i] + 20)
                best = std::max(best, contrastRatio(Color::rgb8(b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]), kDarkBlue));
        return best;
    };
    EXPECT_GE(brightestGreen(text.render(r)), 4.4f);
    r.backdrop = {0, 0, 0, 0};  // unknown: the tag's own colour
    // Unlifted, this green has a ratio of about 2.7 on the dark blue, hence the bound of 3.
    EXPECT_LT(brightestGreen(text.render(r)), 3.0f);
    // The text's own colour is the designer's, kept as it is.
    r.text = "IIII";
    r.color = kDarkGreen;
    r.backdrop = kDarkBlue;
    EXPECT_LT(brightestGreen(text.render(r)), 3.0f);
}

}  // namespace
