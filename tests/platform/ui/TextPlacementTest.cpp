#include "platform/ui/TextPlacement.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PlaceCase {
    const char* name;
    TextAlign alignment;
    TextBlock block;
    Vec2 corner;  // expected lower-left corner in the box (0, 0, 200, 50)
};
class PlaceText : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceText, ByLineBoxThenKeepingTheLettersInside) {
    const PlaceCase& c = GetParam();
    Vec2 at = placeText({0, 0, 200, 50}, c.alignment, c.block);
    EXPECT_FLOAT_EQ(at.x, c.corner.x);
    EXPECT_FLOAT_EQ(at.y, c.corner.y);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PlaceText,
    ::testing::Values(
        // A line box that fits is placed by it, whatever its letters.
        PlaceCase{"FitsCentred", TextAlign::MiddleCenter, {{100, 40}, 10, 30}, {50, 5}},
        PlaceCase{"FitsUpperRight", TextAlign::UpperRight, {{100, 40}, 10, 30}, {100, 10}},
        // Taller than the box, letters high in it: moved down until they are inside.
        PlaceCase{"TallLineBoxLettersHigh", TextAlign::MiddleCenter, {{100, 90}, 5, 45}, {50, -35}},
        // Letters low in a tall line box: moved up.
        PlaceCase{"TallLineBoxLettersLow", TextAlign::MiddleCenter, {{100, 90}, 45, 85}, {50, -5}},
        // Letters centred in the tall line box already sit inside.
        PlaceCase{"TallLineBoxLettersCentred", TextAlign::MiddleCenter, {{100, 90}, 25, 65}, {50, -20}},
        // Letters taller than the box: they cannot all fit, so the line box decides.
        PlaceCase{"LettersTallerThanTheBox", TextAlign::LowerLeft, {{100, 90}, 5, 85}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
