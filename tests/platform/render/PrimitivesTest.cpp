/*
 * Checks generated meshes by their geometry, so tessellation may change without touching the
 * tests. Each shape in the table is built by its own function, then tested for outward faces, for
 * a surface without holes and for its extent. Further tests cover sizes that make no mesh, the
 * cell grid of a plane, and joining meshes under a transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/render/Primitives.h"

using namespace engine;

namespace {
struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;    // expected extent of the bounds
    Vec3 centre;  // a point inside (the shapes are convex)
};

class PrimitiveTest : public ::testing::TestWithParam<Shape> {};

// Every edge of a closed surface belongs to exactly two triangles, once in each direction.
TEST_P(PrimitiveTest, IsClosedAndFacesOutwards) {
    auto mesh = GetParam().make();
    ASSERT_GT(mesh->triangleCount(), 0u);
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    // Turns a position into whole ten-thousandths, so 0.5 becomes 5000. Vertices repeated at one
    // corner with other normals or texture coordinates then count as the same corner, and rounding
    // noise does not split them.
    auto key = [&](uint32_t i) {
        Vec3 p = v[i].position;
        return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    };
    // Counts directed edges: a to b and b to a are separate entries.
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
    for (size_t t = 0; t < idx.size(); t += 3) {
        Vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        Vec3 centroid = (a + b + c) / 3;
        // Front faces: counter-clockwise on screen, which in this left-handed
        // world makes the edge cross product point into the shape.
        EXPECT_LT(dot(cross(b - a, c - a), centroid - GetParam().centre), 0)
            << GetParam().name << " triangle " << t / 3;
        for (int e = 0; e < 3; ++e) {
            auto from = key(idx[t + e]), to = key(idx[t + (e + 1) % 3]);
            // An edge whose ends round to the same corner has no direction to pair up, so it is
            // left out.
            if (from != to) ++edges[{from, to}];
        }
    }
    // A count of two means two neighbouring triangles wind in opposite senses; a missing reverse
    // edge means a hole.
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << GetParam().name << ": an edge used twice the same way";
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << GetParam().name << ": an open edge";
    }
    // Only the extent is compared, so where a shape sits relative to its origin is not tested
    // here.
    Vec3 extent = mesh->boundsMax() - mesh->boundsMin();
    EXPECT_NEAR(extent.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(extent.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(extent.z, GetParam().size.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest, ::testing::Values(
    Shape{"box", [] { return primitives::box({1, 2, 3}); }, {1, 2, 3}, {}},
    Shape{"cylinder", [] { return primitives::cylinder(0.5f, 2, 12); }, {1, 2, 1}, {}},
    Shape{"sphere", [] { return primitives::sphere(1, 16, 10); }, {2, 2, 2}, {}},
    Shape{"capsule", [] { return primitives::capsule(0.5f, 3, 16, 8); }, {1, 3, 1}, {}},
    Shape{"wedge", [] { return primitives::wedge({2, 1, 4}); }, {2, 1, 4}, {0, 0.3f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero or negative size yields a mesh object without triangles, which callers can still query.
// Cell counts are treated differently: -5 and 0 each become 1, and that one cell makes two
// triangles.
TEST(Primitives, BadSizesGiveEmptyMeshes) {
    EXPECT_EQ(primitives::box({0, 1, 1})->triangleCount(), 0u);
    EXPECT_EQ(primitives::cylinder(-1, 1)->triangleCount(), 0u);
    EXPECT_EQ(primitives::sphere(0)->triangleCount(), 0u);
    EXPECT_EQ(primitives::quad(1, 0)->triangleCount(), 0u);
    EXPECT_EQ(primitives::plane(1, 1, -5, 0)->triangleCount(), 2u) << "cell counts below one become one";
}

TEST(Primitives, PlaneIsCutIntoCellsThatFaceUp) {
    // 2 by 5 cells at two triangles each give 20.
    auto p = primitives::plane(4, 10, 2, 5);
    EXPECT_EQ(p->triangleCount(), 2u * 2u * 5u);
    for (const Vertex& v : p->vertices()) EXPECT_EQ(v.normal, (Vec3{0, 1, 0}));
}

TEST(Primitives, AppendedPartsKeepTheirPlacementAndTurnTheirNormals) {
    Mesh model;
    model.append(*primitives::box({1, 1, 1}));
    model.append(*primitives::quad(2, 2), Mat4::trs({0, 3, 0}, Quat::euler({0, 90, 0}), {2, 2, 2}));
    EXPECT_EQ(model.triangleCount(), 12u + 2u);
    // The quad reaches 1 above its middle, doubled by the scale to 2, and is placed at height 3: 3
    // + 2 = 5, well above the box's top at 0.5.
    EXPECT_NEAR(model.boundsMax().y, 5, 1e-4f);
    // Appending puts new vertices at the end, so the last one belongs to the quad.
    const Vertex& last = model.vertices().back();
    // The quad faced -z; turned 90 degrees about y it faces -x.
    EXPECT_NEAR(last.normal.x, -1, 1e-4f);
    EXPECT_NEAR(last.normal.length(), 1, 1e-4f) << "scaling does not stretch normals";
}

}  // namespace
