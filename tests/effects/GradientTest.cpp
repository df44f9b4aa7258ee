/*
 * Checks how Gradient recolours a list of UI vertices in place, from EndColor at the low end of
 * the chosen axis to StartColor at the high end, with Offset shifting the blend. Each test calls
 * modifyVertices directly on a component in its own world, so nothing has to be drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/Gradient.h"
#include "platform/scene/World.h"

namespace {

struct GradientCase {
    Gradient::Type type;
    float offset;
    engine::Color low, high;  // expected at the lowest and highest vertex
};

class GradientBlend : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientBlend, BlendsFromEndToStartAlongTheAxis) {
    engine::World world;
    auto& g = world.createObject("Title").addComponent<Gradient>();
    g.GradientType = GetParam().type;
    g.Offset = GetParam().offset;
    g.StartColor = {1, 1, 1, 1};
    g.EndColor = {1, 0, 0, 1};
    // The midpoint comes last, so the extremes are not simply the first and last vertices.
    std::vector<engine::UiVertex> v{{{0, 0}, {}, {}}, {{10, 20}, {}, {}}, {{5, 10}, {}, {}}};
    g.modifyVertices(v);
    EXPECT_EQ(v[0].color, GetParam().low);
    EXPECT_EQ(v[1].color, GetParam().high);
}

// Offset 0.5 lowers the top vertex's share of StartColor from 1 to 0.5, hence green and blue 0.5;
// offset -2 pushes both ends to StartColor.
INSTANTIATE_TEST_SUITE_P(Axes, GradientBlend, ::testing::Values(
    GradientCase{Gradient::Type::Vertical, 0, {1, 0, 0, 1}, {1, 1, 1, 1}},
    GradientCase{Gradient::Type::Horizontal, 0, {1, 0, 0, 1}, {1, 1, 1, 1}},
    GradientCase{Gradient::Type::Vertical, 0.5f, {1, 0, 0, 1}, {1, 0.5f, 0.5f, 1}},
    GradientCase{Gradient::Type::Vertical, -2, {1, 1, 1, 1}, {1, 1, 1, 1}}));

TEST(Gradient, AFlatElementTakesTheEndColourInsteadOfDividingByZero) {
    engine::World world;
    auto& g = world.createObject("Flat").addComponent<Gradient>();
    std::vector<engine::UiVertex> v{{{0, 5}, {}, {}}, {{10, 5}, {}, {}}};
    g.modifyVertices(v);
    EXPECT_EQ(v[0].color, g.EndColor);
    // An empty list has no lowest or highest vertex; the call only has to return.
    std::vector<engine::UiVertex> none;
    g.modifyVertices(none);
}

}  // namespace
