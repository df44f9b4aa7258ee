/*
 * Checks text layout and drawing with real fonts: scripts and direction, colour tags, wrapping,
 * shrinking to a box, alignment and caching. Most tests build a request with the fixture's helper,
 * change a few fields, and then inspect the lines of a layout, the measured width or the pixels of
 * a bitmap. Expected widths are mostly taken from a measurement of the same text, so few tests
 * depend on exact glyph sizes. Parameterised suites run one check over many languages, boxes and
 * break rules.
 */
#include "platform/text/FontTextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/FontLibrary.h"
#include "platform/text/UnicodeInfo.h"
#include "platform/text/Utf8.h"
#include "platform/text/NotoFonts.h"

using namespace engine;

namespace {

// The font lists are defined in SetUp, after the rasterizer is built but before a test body asks
// for text.
class RasterizerTest : public ::testing::Test {
protected:
    void SetUp() override { defineNotoLists(fonts); }

    // Starts each test from 32 pixels, upper left and list "A"; limits on width, height and
    // smallest size are left for the test to set.
    TextRequest request(std::string text, std::string list = "A") {
        TextRequest r;
        r.text = std::move(text);
        r.fontList = std::move(list);
        r.pixelSize = 32;
        r.alignment = TextAlign::UpperLeft;
        return r;
    }
    // Columns of the bitmap with any ink.
    static std::vector<bool> inkColumns(const TextBitmap& b) {
        // A column counts once one of its pixels has alpha above 96, so faint smoothed edges do
        // not close a gap between letters.
        std::vector<bool> ink(static_cast<size_t>(b.width), false);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.rgba[(static_cast<size_t>(y * b.width + x)) * 4 + 3] > 96) ink[static_cast<size_t>(x)] = true;
        return ink;
    }
    static int inkPixels(const TextBitmap& b) {
        int n = 0;
        // Starts at byte 3 and steps by 4, which visits the alpha of each RGBA pixel. Unlike
        // inkColumns, it counts even the faintest ink.
        for (size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 0;
        return n;
    }

    // Must stay above `text`, which is constructed from it and destroyed before it.
    FontLibrary fonts;
    FontTextRasterizer text{fonts};
};

struct Language {
    const char* code;
    const char* tapToPlay;
};
class ElevenScripts : public RasterizerTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ElevenScripts, EveryCharacterHasAFontAndTheLineHasInk) {
    for (const char* list : {"A", "B"}) {
        TextRequest r = request(GetParam().tapToPlay, list);
        std::vector<char32_t> chars;
        decodeUtf8(r.text, chars);
        for (char32_t c : chars)
            if (!isSpace(c)) {
                // A face index below zero means that no font of the list has the character. Spaces
                // are left out because they need no glyph.
                EXPECT_GE(fonts.faceFor(*fonts.fontList(list), r.pixelSize, c), 0) << GetParam().code << " U+" << std::hex << uint32_t(c);
            }
        // Finding a font is not enough: the bitmap must also have a plausible size and some
        // visible pixels.
        const TextBitmap& b = text.render(r);
        EXPECT_GT(b.width, 20) << GetParam().code;
        EXPECT_GT(b.height, 20) << GetParam().code;
        EXPECT_GT(inkPixels(b), 100) << GetParam().code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TapToPlay, ElevenScripts,
    ::testing::Values(Language{"EN", "Tap to play"}, Language{"RU", "Побежали!"}, Language{"FR", "Appuyez pour jouer"},
                      Language{"DE", "Tippen sie spielen"}, Language{"ES", "Toque para jugar"},
                      Language{"PT", "Toque para jogar"}, Language{"SA", "انقر للعب"},
                      Language{"JP", "タップして 再生する"}, Language{"KR", "재생하려면 탭하세요"},
                      Language{"CN", "点击播放"}, Language{"VN", "Táp để chơi"}),
    [](const auto& info) { return std::string(info.param.code); });

TEST_F(RasterizerTest, ArabicParagraphRunsRightToLeft) {
    // An Arabic paragraph with a Latin word: the Latin run is drawn left of the Arabic one.
    const TextLayout& l = text.layout(request("انقر Play"));
    ASSERT_EQ(l.lines.size(), 1u);
    const LayoutLine& line = l.lines[0];
    // Two runs are needed, or leftmost and rightmost would be the same one.
    ASSERT_GE(line.runCount, 2u);
    // Runs of a line are expected in the order they appear from left to right, not in the order
    // typed: the Arabic word comes first in the text but last here.
    const LayoutRun& leftmost = l.runs[line.firstRun];
    const LayoutRun& rightmost = l.runs[line.firstRun + line.runCount - 1];
    EXPECT_EQ(leftmost.script, kScriptLatin);
    EXPECT_EQ(rightmost.script, scriptTag('A', 'r', 'a', 'b'));
    EXPECT_TRUE(rightmost.rightToLeft());
    EXPECT_LT(leftmost.x, rightmost.x);
}

TEST_F(RasterizerTest, ArabicLettersAreJoined) {
    // Lam, ain and beh join on both sides: the word is one unbroken stroke.
    // Drawn apart (spaces between them) the same letters leave gaps.
    auto gaps = [](const std::vector<bool>& ink) {
        int first = -1, last = -1, gaps = 0;
        for (int x = 0; x < int(ink.size()); ++x)
            if (ink[size_t(x)]) (first < 0 ? first : last) = x, last = x;
        // Stopping before `last` keeps the blank margin on the right from counting as a gap. A
        // bitmap without ink leaves `first` at -1 and gives 0.
        for (int x = first; x >= 0 && x < last; ++x) gaps += ink[size_t(x)] && !ink[size_t(x + 1)];
        return gaps;
    };
    EXPECT_EQ(gaps(inkColumns(text.render(request("لعب")))), 0);
    EXPECT_GE(gaps(inkColumns(text.render(request("ل ع ب")))), 2);
}

TEST_F(RasterizerTest, ColourTagsColourTheirPixels) {
    TextRequest r = request("<color=#FF0000>II</color><color=#0000FF>II</color>");
    const TextBitmap& b = text.render(r);
    bool red = false, blue = false;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        // Skips clear and partly covered pixels, so the colours are judged only where the letters
        // are nearly solid.
        if (b.rgba[i + 3] < 200) continue;
        red |= b.rgba[i] > 200 && b.rgba[i + 2] < 50;
        blue |= b.rgba[i + 2] > 200 && b.rgba[i] < 50;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
    r.richText = false;  // shown as typed: far wider
    // As typed, the text has 50 characters, 25 for each tagged pair, against the four letters that
    // show when the tags are read.
    EXPECT_GT(text.measure(r).x, 4 * text.measure(request("IIII")).x);
}

TEST_F(RasterizerTest, NewlinesAndWrappingMakeLines) {
    // The newline at the end opens a third, empty line.
    EXPECT_EQ(text.layout(request("one\ntwo\n")).lines.size(), 3u);
    TextRequest r = request("While running, you will see different items on your way.", "B");
    float oneLine = text.measure(r).x;
    r.wrap = true;
    // At 1/2.5 of its full width the text cannot fit on two lines, so at least three are needed.
    r.maxWidth = oneLine / 2.5f;
    const TextLayout& l = text.layout(r);
    EXPECT_GE(l.lines.size(), 3u);
    for (const LayoutLine& line : l.lines) EXPECT_LE(line.width, int(r.maxWidth));
    // Chinese has no spaces: it still wraps, between characters.
    TextRequest cn = request("点击播放点击播放点击播放", "B");
    cn.wrap = true;
    cn.maxWidth = text.measure(cn).x / 2.5f;
    EXPECT_GE(text.layout(cn).lines.size(), 3u);
}

TEST_F(RasterizerTest, WordWiderThanTheLineIsCutBetweenCharacters) {
    TextRequest r = request("Supercalifragilistic", "B");
    r.wrap = true;
    r.maxWidth = text.measure(r).x / 3;
    const TextLayout& l = text.layout(r);
    EXPECT_GE(l.lines.size(), 3u);
    // Cutting the word must still respect the limit, taken down to whole pixels.
    for (const LayoutLine& line : l.lines) EXPECT_LE(line.width, int(r.maxWidth));
    r.maxWidth = 1;  // narrower than any letter: one letter a line, never zero
    // The word has 20 letters, so a line for each gives 20 lines, even though each is wider than
    // the limit.
    EXPECT_EQ(text.layout(r).lines.size(), 20u);
}

// A text too big for its box is laid out at the largest smaller size that fits.
struct FitCase {
    const char* name;
    const char* text;
    const char* list;
    bool wrap;
    float width, height;  // the box
};
class ShrinkToFit : public RasterizerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ShrinkToFit, LargestSizeThatFitsTheBox) {
    const FitCase& c = GetParam();
    TextRequest r = request(c.text, c.list);
    r.wrap = c.wrap;
    r.maxWidth = c.width;
    r.maxHeight = c.height;
    // A smallest size below the requested 32 gives the layout room to shrink.
    r.minPixelSize = 8;
    const TextLayout& l = text.layout(r);
    // Kept as a number because the request is changed and laid out again below.
    const int fitted = l.pixelSize;
    EXPECT_TRUE(l.fits);
    EXPECT_LT(fitted, r.pixelSize);
    EXPECT_LE(l.width, int(c.width));
    // Height is judged by the ink from top to bottom, not by the line boxes, which may reserve
    // more room.
    EXPECT_LE(l.inkBottom - l.inkTop, int(c.height));
    // Starts at 1 since the first line has no character before it. A line that began inside a word
    // would mean the word was cut when a smaller size should have been chosen.
    for (size_t i = 1; i < l.lines.size(); ++i) {  // lines start at words
        char32_t before = l.chars[l.lines[i].begin - 1];
        EXPECT_TRUE(before == '\n' || isSpace(before) || breaksAnywhere(l.chars[l.lines[i].begin])) << i;
    }
    r.minPixelSize = fitted + 1;  // one size larger no longer fits
    EXPECT_FALSE(text.layout(r).fits);
    // When nothing fits, the layout stays at the smallest allowed size. If 20 had fitted, a floor
    // of 21 must give 21 with `fits` false, which proves that 20 was the largest.
    EXPECT_EQ(text.layout(r).pixelSize, fitted + 1);
}

// The cases cover both limits, with and without wrapping. A newline makes a second line even when
// wrap is off, so two lines have to share a height of 44.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ShrinkToFit,
    ::testing::Values(FitCase{"OneLineTooWide", "КОНФИДЕНЦИАЛЬНОСТЬ", "A", false, 180, 58},
                      FitCase{"LongWordInAWrappingButton", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", "A", true, 180, 58},
                      FitCase{"ParagraphTooTall", "While running, you will see different items on your way. Pick them up.", "B", true, 300, 90},
                      FitCase{"TwoLinesInAOneLineBox", "To use HOVERBIKE\nTap the button with the icon", "A", false, 340, 44},
                      FitCase{"ChineseTooTall", "要使用飞行摩托请点击带图标的按钮要使用飞行摩托请点击带图标的按钮", "B", true, 200, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterizerTest, TextThatFitsKeepsItsSize) {
    TextRequest r = request("Tap to play");
    r.maxWidth = 400;
    r.maxHeight = 60;
    r.minPixelSize = 8;
    // Allowing smaller sizes must not shrink a text that already fits at 32.
    EXPECT_EQ(text.layout(r).pixelSize, 32);
    EXPECT_TRUE(text.layout(r).fits);
}

TEST_F(RasterizerTest, ArabicFitsByItsLettersNotItsFontsTallLineBox) {
    // The Arabic font reserves about twice its size for each line; the word itself is far lower.
    TextRequest r = request("انقر للعب");
    r.alignment = TextAlign::MiddleCenter;
    const TextLayout& free = text.layout(r);
    // Makes sure the case means something: the line box is taller than the 56 pixels allowed
    // below, so keeping size 32 is possible only if the ink is what counts.
    ASSERT_GT(free.height, 56);
    r.maxWidth = 400;
    r.maxHeight = 56;
    r.minPixelSize = 8;
    EXPECT_EQ(text.layout(r).pixelSize, 32);
}

TEST_F(RasterizerTest, TooNarrowEvenAtTheSmallestSizeIsCutAndSaysSo) {
    TextRequest r = request("Supercalifragilistic", "B");
    r.wrap = true;
    r.maxWidth = 40;
    // Even at 12 pixels the word is wider than 40, so shrinking stops there and the word is cut
    // over several lines, with `fits` false.
    r.minPixelSize = 12;
    const TextLayout& l = text.layout(r);
    EXPECT_EQ(l.pixelSize, 12);
    EXPECT_FALSE(l.fits);
    EXPECT_GE(l.lines.size(), 2u);
}

// Where a wrapping line may break: between words, and in Japanese and Chinese
// between characters, but never before a closing mark nor after an opening one.
struct BreakCase {
    const char* name;
    const char* text;
    float widthFactor;  // the wrapping width, as a part of the text's one-line width
    const char* neverStarts;  // characters no line may start with
    const char* neverEnds;    // characters no line may end with
};
class LineBreaks : public RasterizerTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreaks, FollowTheRulesOfTheScript) {
    const BreakCase& c = GetParam();
    TextRequest r = request(c.text, "B");
    // Measured before wrap is turned on, so it is the width of the whole text on one line.
    float oneLine = text.measure(r).x;
    std::vector<char32_t> starts, ends;
    decodeUtf8(c.neverStarts, starts);
    decodeUtf8(c.neverEnds, ends);
    r.wrap = true;
    // Every width from a few characters to the whole line.
    for (float f = c.widthFactor; f < 1; f += 0.04f) {
        r.maxWidth = oneLine * f;
        const TextLayout& l = text.layout(r);
        // A layout that does not fit may cut words anywhere, which would make the checks below
        // meaningless.
        ASSERT_TRUE(l.fits) << f;
        for (const LayoutLine& line : l.lines) {
            // An empty line has no first or last character, and the index line.end - 1 below needs
            // at least one.
            ASSERT_GT(line.end, line.begin);
            EXPECT_EQ(std::count(starts.begin(), starts.end(), l.chars[line.begin]), 0) << c.name << " at " << f;
            EXPECT_EQ(std::count(ends.begin(), ends.end(), l.chars[line.end - 1]), 0) << c.name << " at " << f;
        }
    }
}

// The Korean case lists each syllable that stands inside or at the end of a longer word. None of
// them begins a word, so a line starting with one shows a break away from a space.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LineBreaks,
    ::testing::Values(BreakCase{"FrenchSpaceBeforeMarks", "Prêt ? Cours ! Vite : gagne ; encore !", 0.3f, "?!:;", ""},
                      BreakCase{"JapaneseKinsoku", "「タップ」して、ホバーボードを使おう。ジャンプ！", 0.2f, "」、。！ーッ", "「"},
                      BreakCase{"ChineseKinsoku", "点击（按钮）即可，使用飞行摩托！", 0.2f, "）,，！", "（"},
                      BreakCase{"KoreanOnlyAtSpaces", "두 번 탭해서 호버보드를 쓰세요", 0.4f, "해서버보드를세요", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterizerTest, AFaceAskedAtManySizesMeasuresEachAlike) {
    // More sizes than a face keeps open: sizes asked again come back the same.
    std::vector<float> first;
    // The first pass records 30 widths, for sizes 10 to 39, and the second asks for them again in
    // the same order. Size 10 is stored at index 0.
    for (int pass = 0; pass < 2; ++pass)
        for (int size = 10; size < 40; ++size) {
            FontTextRasterizer fresh(fonts);  // no cached layouts or runs: the fonts themselves answer
            TextRequest r = request("Tap to play");
            r.pixelSize = size;
            Vec2 measured = fresh.measure(r);
            if (pass == 0) {
                first.push_back(measured.x);
                if (size > 10) {
                    // Each size must be wider than the one before; equal widths would suggest that
                    // a face kept its former size.
                    EXPECT_GT(measured.x, first[first.size() - 2]);
                }
            } else {
                EXPECT_EQ(measured.x, first[static_cast<size_t>(size - 10)]) << size;
            }
        }
}

TEST_F(RasterizerTest, AlignmentPlacesShortLines) {
    TextRequest r = request("a\nwide line");
    r.alignment = TextAlign::UpperRight;
    const TextLayout& right = text.layout(r);
    // The layout is as wide as its longest line, so a short line aligned right must end exactly at
    // that width.
    EXPECT_EQ(right.lines[0].x + right.lines[0].width, right.width);
    r.alignment = TextAlign::MiddleCenter;
    const TextLayout& centre = text.layout(r);
    // One pixel of slack allows for rounding when the spare width is odd.
    EXPECT_NEAR(centre.lines[0].x, (centre.width - centre.lines[0].width) / 2, 1);
}

TEST_F(RasterizerTest, RepeatedRequestIsServedFromTheCache) {
    TextRequest r = request("12345");
    uint64_t serial = text.render(r).serial;
    // Read after the first render, so the miss that it caused is already counted and a repeat must
    // add none.
    uint64_t misses = text.requestMisses();
    EXPECT_EQ(text.render(r).serial, serial);
    EXPECT_EQ(text.requestMisses(), misses);
    r.text = "12346";
    EXPECT_NE(text.render(r).serial, serial);
}

TEST_F(RasterizerTest, CachesStayWithinTheirMemoryBudgets) {
    FontTextRasterizer small(fonts, 256, 64 * 1024);
    TextRequest first = request("Score 0");
    // A copy of the pixels, since the cached bitmap is expected to be dropped during the loop.
    std::vector<uint8_t> firstPixels = small.render(first).rgba;
    for (int i = 1; i < 200; ++i) {
        const TextBitmap& b = small.render(request("Score " + std::to_string(i * 7919)));
        // The newest bitmap may stand on top of the 64 KB budget, so the limit is the budget plus
        // its size. The multiplier makes each text different, so no request repeats an earlier
        // one.
        EXPECT_LE(small.bitmapBytes(), 64 * 1024 + b.rgba.size());
    }
    EXPECT_EQ(small.render(first).rgba, firstPixels);  // given back, then drawn again the same
}

TEST_F(RasterizerTest, HostileTextsAreCutToABoundedBitmap) {
    std::string huge;
    for (int i = 0; i < 20000; ++i) huge += "Щ";  // two bytes each: the cut must not split one
    const TextBitmap& b = text.render(request(huge));
    // Both sides are bounded, and the buffer must hold exactly four bytes for each pixel of the
    // cut size.
    EXPECT_LE(b.width, 4096);
    EXPECT_LE(b.height, 4096);
    EXPECT_EQ(b.rgba.size(), size_t(b.width) * size_t(b.height) * 4);
    EXPECT_LE(text.layout(request(huge)).chars.size(), 4096u);
    // Half of a two-byte letter would decode to the replacement character, so a count of 0 shows
    // that the cut fell between letters.
    EXPECT_EQ(std::count(text.layout(request(huge)).chars.begin(), text.layout(request(huge)).chars.end(), kReplacementChar), 0);
}

TEST_F(RasterizerTest, UnknownListFallsBackToTheFirstList) {
    // A width above zero shows that a misspelt list name still gives visible text instead of
    // nothing.
    EXPECT_GT(text.measure(request("Tap", "no-such-list")).x, 0);
}

}  // namespace
