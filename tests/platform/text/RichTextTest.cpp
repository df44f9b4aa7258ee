/*
 * Checks how marked-up text becomes coloured spans, which hex colour strings are accepted, and how
 * UTF-8 is decoded, written back and validated. The tag tests run a source string through
 * parseRichText, which fills a RichText with the visible text, the spans over it and a bit mask of
 * problems. spansOf then turns those ranges back into strings, so that a case can be written as
 * readable pieces. The colour and UTF-8 tests call their functions directly and share no state
 * with the tag tests.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include "platform/text/ColorNames.h"
#include "platform/text/Utf8.h"

using namespace engine;

namespace {
constexpr Color kBase{1, 1, 1, 1};
// As in the web colour names, "lime" is full green and "green" is the half-bright one, so the two
// must not be swapped in the cases below.
const Color kLime = Color::rgb8(0, 255, 0);
const Color kGreen = Color::rgb8(0, 128, 0);
const Color kOrange = Color::rgb8(255, 165, 0);

struct Span {
    std::string text;
    Color color;
};

// Span offsets count bytes of the plain text, not of the source, and end is exclusive. For
// "a<color=#FF8000>b</color>c" the plain text is "abc" and the ranges 0-1, 1-2 and 2-3 give "a",
// "b" and "c".
std::vector<Span> spansOf(const RichText& r) {
    std::vector<Span> out;
    for (const ColorSpan& s : r.spans) out.push_back({r.plain.substr(s.begin, s.end - s.begin), s.color});
    return out;
}

struct TagCase {
    const char* source;
    bool markup;
    const char* plain;
    std::vector<Span> spans;
    // Compared for equality, so a case fails on an unexpected problem bit as well as on a missing
    // one.
    unsigned problems;
};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, SplitsTextIntoColouredSpans) {
    const TagCase& c = GetParam();
    RichText r;
    parseRichText(c.source, kBase, c.markup, r);
    EXPECT_EQ(r.plain, c.plain);
    std::vector<Span> got = spansOf(r);
    // Must stop the test on a mismatch, because the loop below indexes the expected spans by the
    // size of the actual ones.
    ASSERT_EQ(got.size(), c.spans.size()) << c.source;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.spans[i].text) << c.source;
        EXPECT_EQ(got[i].color, c.spans[i].color) << c.source;
    }
    EXPECT_EQ(r.problems, c.problems) << c.source;
}

// Neighbouring pieces of one colour are expected as a single span: "a", "b" and "c" around the
// unknown colour come out as one lime "abc". Empty text gives no span at all, not one empty span.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTags,
    ::testing::Values(
        TagCase{"Double tap to\nuse <color=lime>HOVERBOARD</color>", true, "Double tap to\nuse HOVERBOARD",
                {{"Double tap to\nuse ", kBase}, {"HOVERBOARD", kLime}}, 0},
        TagCase{"<color=green>Rate</color> and review.", true, "Rate and review.",
                {{"Rate", kGreen}, {" and review.", kBase}}, 0},
        TagCase{"<COLOR=Orange>KEYS</COLOR>", true, "KEYS", {{"KEYS", kOrange}}, 0},
        TagCase{"a<color=#FF8000>b</color>c", true, "abc",
                {{"a", kBase}, {"b", Color::rgb8(255, 128, 0)}, {"c", kBase}}, 0},
        TagCase{"<color=lime>x<color=green>y</color>z</color>", true, "xyz",
                {{"x", kLime}, {"y", kGreen}, {"z", kLime}}, 0},
        // An unknown colour keeps the enclosing one, and its </color> closes only itself.
        TagCase{"<color=lime>a<color=nope>b</color>c</color>d", true, "abcd",
                {{"abc", kLime}, {"d", kBase}}, RichText::kUnknownColor},
        TagCase{"<color=lime>open", true, "open", {{"open", kLime}}, RichText::kUnclosedTag},
        TagCase{"x</color>y", true, "xy", {{"xy", kBase}}, RichText::kStrayClose},
        // Things that only look like tags are shown as written.
        TagCase{"1 < 2 <b>bold</b> <color=lime", true, "1 < 2 <b>bold</b> <color=lime",
                {{"1 < 2 <b>bold</b> <color=lime", kBase}}, 0},
        // Markup off: a player name with tags is shown exactly as typed.
        TagCase{"<color=red>Bob</color>", false, "<color=red>Bob</color>",
                {{"<color=red>Bob</color>", kBase}}, 0},
        TagCase{"", true, "", {}, 0}));

TEST(RichTextTags, DeepNestingStillPairsClosingTags) {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "<color=lime>";
    s += "x";
    for (int i = 0; i < 40; ++i) s += "</color>";
    s += "y";
    RichText r;
    parseRichText(s, kBase, true, r);
    EXPECT_EQ(r.plain, "xy");
    // All the tags have the same colour, so the spans alone would not show a lost level. If the
    // parser forgot some of the 40 opening tags, the surplus closing tags would be reported here
    // as stray.
    EXPECT_EQ(r.problems, 0u);
    ASSERT_EQ(r.spans.size(), 2u);
    EXPECT_EQ(r.spans[1].color, kBase);
}

struct HexCase {
    const char* text;
    bool valid;
};
class HexColors : public ::testing::TestWithParam<HexCase> {};
TEST_P(HexColors, AcceptsOnlyWellFormedValues) {
    EXPECT_EQ(hexColor(GetParam().text).has_value(), GetParam().valid) << GetParam().text;
}
// Well formed means '#' followed by six or eight hex digits in either case. Five digits, a missing
// '#', a letter past F and a lone '#' are each refused.
INSTANTIATE_TEST_SUITE_P(Values, HexColors,
                         ::testing::Values(HexCase{"#00ff00", true}, HexCase{"#00FF0080", true},
                                           HexCase{"#00FF0", false}, HexCase{"00FF00", false},
                                           HexCase{"#GG0000", false}, HexCase{"#", false}));

// 0xC3 announces a two-byte sequence, but 0x28 cannot continue one, so the lead is replaced alone
// and 0x28 is read afresh as '('. The cut-off three-byte sequence at the end gives two
// replacements, one for each byte present.
TEST(Utf8, BrokenBytesBecomeOneReplacementEach) {
    std::vector<char32_t> out;
    decodeUtf8("a\xC3\x28z\xE2\x82", out);  // a, bad lead, '(', z, truncated sequence
    std::vector<char32_t> expected{'a', kReplacementChar, '(', 'z', kReplacementChar, kReplacementChar};
    EXPECT_EQ(out, expected);
}

TEST(Utf8, RoundTripsEveryScriptWeShow) {
    std::string text = "Tiếng Việt Русский عربى 日本語 한국어 中文";
    std::vector<char32_t> cps;
    decodeUtf8(text, cps);
    std::string back;
    for (char32_t c : cps) appendUtf8(c, back);
    EXPECT_EQ(back, text);
    // Counting without decoding must agree with the decoder, although the Cyrillic letters take
    // two bytes and the Chinese ones three. The first letter is plain ASCII, so the second code
    // point starts at byte 1.
    EXPECT_EQ(countCodePoints(text), cps.size());
    EXPECT_EQ(byteOffsetOf(text, 1), 1u);
}

// A replacement character that was really written is valid, so validity can't be judged by looking
// for one in decoded text. The refused cases include an overlong form, a surrogate, a value just
// above U+10FFFF, a truncated end and a continuation byte without a lead.
TEST(Utf8, ValidOnlyWhenEverySequenceIsWellFormed) {
    struct Case { const char* text; bool valid; };
    for (Case c : {Case{"", true}, Case{"Tiếng Việt 日本語 عربى", true}, Case{"\xEF\xBF\xBD written", true},
                   Case{"\xF0\x9F\x98\x80", true}, Case{"a\xC3\x28", false}, Case{"\xC0\xAF", false},
                   Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}, Case{"end\xE2\x82", false},
                   Case{"\x80", false}})
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
