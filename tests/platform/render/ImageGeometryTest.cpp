/*
 * Checks the triangles that appendImageTriangles makes for partly filled images, and the rectangle
 * that fitAspect returns. Each fill case runs through one parameterised test, which judges the
 * output by its total area, by points that must or must not be covered, and by the data on each
 * vertex. How a shape is cut into triangles is therefore free to change. The vertices are read as
 * plain triples, with no index list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ui/ImageGeometry.h"

using namespace engine;

namespace {
// Half the absolute cross product per triangle, so the winding does not matter. Overlapping
// triangles count twice, which makes an overlap show up as too large an area.
float area(const std::vector<UiVertex>& v) {
    float sum = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

// A point is inside when it lies on the same side of all three edges; accepting both signs allows
// either winding, and a point on an edge counts as covered.
bool covers(const std::vector<UiVertex>& v, Vec2 p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        float d1 = side(v[i].position, v[i + 1].position, p), d2 = side(v[i + 1].position, v[i + 2].position, p),
              d3 = side(v[i + 2].position, v[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    ImageFill fill;
    float area;      // fraction of the rectangle
    Vec2 inside;     // a point (fractions) that must be covered
    Vec2 outside;    // and one that must not
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, CoversTheFilledPartOnly) {
    const FillCase& c = GetParam();
    // The origin is off zero and differs in x and y, so a forgotten offset or swapped axes would
    // show in the uv check below.
    Rect r{10, 20, 100, 100};
    std::vector<UiVertex> v;
    appendImageTriangles(r, c.fill, {1, 0, 0, 1}, v);
    EXPECT_NEAR(area(v) / (r.width * r.height), c.area, 1e-3f);
    // A negative x means the case has no such point: a full fill leaves nothing uncovered, an
    // empty one covers nothing.
    if (c.inside.x >= 0) {
        EXPECT_TRUE(covers(v, {r.x + c.inside.x * r.width, r.y + c.inside.y * r.height}));
    }
    if (c.outside.x >= 0) {
        EXPECT_FALSE(covers(v, {r.x + c.outside.x * r.width, r.y + c.outside.y * r.height}));
    }
    for (const UiVertex& p : v) {
        EXPECT_NEAR(p.uv.x, (p.position.x - r.x) / r.width, 1e-4f) << "texture follows the rectangle, not the fill";
        EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    }
}

// Radial amounts in eighths cut the square into whole corner triangles, so
// their area equals the amount.
INSTANTIATE_TEST_SUITE_P(Fills, ImageFillTest, ::testing::Values(
    FillCase{"whole", {FillMethod::None, 0.3f, 0, true}, 1, {0.9f, 0.9f}, {-1, -1}},
    FillCase{"left_third", {FillMethod::Horizontal, 0.3f, 0, true}, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
    FillCase{"from_right", {FillMethod::Horizontal, 0.3f, 1, true}, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
    FillCase{"from_bottom", {FillMethod::Vertical, 0.25f, 0, true}, 0.25f, {0.5f, 0.1f}, {0.5f, 0.5f}},
    FillCase{"from_top", {FillMethod::Vertical, 0.25f, 1, true}, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
    FillCase{"clamped", {FillMethod::Vertical, 7, 0, true}, 1, {0.5f, 0.99f}, {-1, -1}},
    FillCase{"radial_none", {FillMethod::Radial360, 0, 0, true}, 0, {-1, -1}, {0.5f, 0.1f}},
    FillCase{"radial_quarter_cw", {FillMethod::Radial360, 0.25f, 0, true}, 0.25f, {0.1f, 0.1f}, {0.9f, 0.1f}},
    FillCase{"radial_quarter_ccw", {FillMethod::Radial360, 0.25f, 0, false}, 0.25f, {0.9f, 0.1f}, {0.1f, 0.1f}},
    FillCase{"radial_eighth_from_top", {FillMethod::Radial360, 0.125f, 2, true}, 0.125f, {0.6f, 0.95f}, {0.4f, 0.95f}},
    FillCase{"radial_three_quarters", {FillMethod::Radial360, 0.75f, 0, true}, 0.75f, {0.9f, 0.9f}, {0.9f, 0.1f}},
    FillCase{"radial_full", {FillMethod::Radial360, 1, 3, true}, 1, {0.9f, 0.1f}, {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// In 200x100 at aspect 1 the height limits the width to 100, and half of the spare 100 gives x =
// 50. In 100x200 at aspect 2 the width limits the height to 50, so y = (200 - 50) / 2 = 75.
TEST(FitAspect, KeepsThePictureShapeCentred) {
    EXPECT_EQ(fitAspect({0, 0, 200, 100}, 1), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(fitAspect({0, 0, 100, 200}, 2), (Rect{0, 75, 100, 50}));
    EXPECT_EQ(fitAspect({0, 0, 100, 200}, 0), (Rect{0, 0, 100, 200})) << "a picture without size changes nothing";
}

}  // namespace
