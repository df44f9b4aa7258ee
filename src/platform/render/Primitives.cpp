/*
 * Builds the basic meshes from a few helpers: flat faces for box, quad and wedge, a turned profile
 * for cylinder, sphere and capsule, and a grid for plane. Every triangle goes through
 * addOutwardTriangle, which settles the winding, so callers only supply the outward direction.
 * Sizes that are zero or negative give an empty mesh, not null, and counts that are too small are
 * raised to a workable minimum.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::primitives {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Front faces wind counter-clockwise as seen from outside; in this
// left-handed world that is when the edge cross product points against the normal.
void addOutwardTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const auto& v = m.vertices();
    Vec3 n = cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Swapping two corners reverses the winding, so callers may list corners in either direction.
    // For the quad, the cross product points to +z and its normal to -z, so the order is kept.
    if (dot(n, outward) > 0)
        m.addTriangle(a, c, b);
    else
        m.addTriangle(a, b, c);
}

// The corners must go round the rim in order, since the face is split along p0-p2. Each face has
// its own four vertices, which keeps normals flat and edges sharp. Texture v runs downwards: p0
// and p1 get the bottom edge.
void addFace(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 normal) {
    uint32_t a = m.addVertex(p0, normal, {0, 1});
    uint32_t b = m.addVertex(p1, normal, {1, 1});
    uint32_t c = m.addVertex(p2, normal, {1, 0});
    uint32_t d = m.addVertex(p3, normal, {0, 0});
    addOutwardTriangle(m, a, b, c, normal);
    addOutwardTriangle(m, a, c, d, normal);
}

void addTriangleFace(Mesh& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 normal) {
    uint32_t a = m.addVertex(p0, normal, {0, 1});
    uint32_t b = m.addVertex(p1, normal, {1, 1});
    uint32_t c = m.addVertex(p2, normal, {0, 0});
    addOutwardTriangle(m, a, b, c, normal);
}

// One point of a profile turned around the y axis: distance from the axis,
// height, and the outward normal in the (radius, y) plane.
struct ProfilePoint {
    float radius, y, normalRadius, normalY;
};

// Makes one row of vertices per profile point and joins neighbouring rows with quads. The profile
// needs at least two points, because v is divided by rows - 1.
void lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    uint32_t base = static_cast<uint32_t>(m.vertices().size());
    int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        const ProfilePoint& p = profile[static_cast<size_t>(r)];
        // The loop includes s == segments: the last column repeats the first position with u = 1,
        // so the texture does not run backwards across the seam. With 16 segments a row has 17
        // vertices.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            m.addVertex({p.radius * c, p.y, p.radius * sn}, Vec3{p.normalRadius * c, p.normalY, p.normalRadius * sn}.normalized(),
                        {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // i0 and i1 lie on row r, i2 and i3 above them in the next row of the profile.
            uint32_t i0 = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            // Adding the normals of opposite corners gives a direction that points out of the quad
            // even where the surface curves.
            Vec3 out = m.vertices()[i0].normal + m.vertices()[i3].normal;
            // Rows that shrink to a point give one real triangle per quad.
            if (profile[static_cast<size_t>(r)].radius > 0) addOutwardTriangle(m, i0, i1, i3, out);
            // When the next row is a pole, i2 and i3 share one position and this triangle would
            // have no area. The test above does the same for i0 and i1.
            if (profile[static_cast<size_t>(r + 1)].radius > 0) addOutwardTriangle(m, i0, i3, i2, out);
        }
}

void addDisc(Mesh& m, float radius, float y, float normalY, int segments) {
    Vec3 n{0, normalY, 0};
    // The rim vertices follow directly after the centre, so rim point s has index centre + 1 + s.
    uint32_t centre = m.addVertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        m.addVertex({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s)
        addOutwardTriangle(m, centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s), n);
}

// Quarter circle from the equator to the pole, shifted to `centreY`.
void appendCap(std::vector<ProfilePoint>& profile, float radius, float centreY, float pole, int rings, bool towardsPole) {
    for (int i = 0; i <= rings; ++i) {
        // k counts from the equator (0) to the pole (rings). Running it backwards lets the bottom
        // cap start at its pole, so the whole profile climbs in y.
        int k = towardsPole ? i : rings - i;
        float a = (kPi / 2) * static_cast<float>(k) / static_cast<float>(rings);
        float c = std::cos(a), s = std::sin(a);
        // The cosine of a rounded quarter turn is not exactly zero, so the pole's radius is set to
        // 0 to close the tip and meet the radius test in lathe.
        profile.push_back({k == rings ? 0.0f : radius * c, centreY + pole * radius * s, c, pole * s});
    }
}

bool positive(Vec3 v) { return v.x > 0 && v.y > 0 && v.z > 0; }
}  // namespace

std::shared_ptr<Mesh> box(Vec3 size) {
    auto m = std::make_shared<Mesh>();
    if (!positive(size)) return m;
    // The box is centred on the origin, so the corners lie half the size away on each axis.
    Vec3 h = size * 0.5f;
    addFace(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
    addFace(*m, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {0, 0, 1});
    addFace(*m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-1, 0, 0});
    addFace(*m, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {1, 0, 0});
    addFace(*m, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 1, 0});
    addFace(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, -1, 0});
    return m;
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    if (radius <= 0 || height <= 0) return m;
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // Both profile points have a purely sideways normal. The discs add their own rim vertices, so
    // the edge between side and lid stays sharp.
    lathe(*m, {{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments);
    addDisc(*m, radius, h, 1, segments);
    addDisc(*m, radius, -h, -1, segments);
    return m;
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    // A sphere is a capsule without a straight part. The rings are shared by the two caps, so 12
    // gives 6 each, and an odd count is rounded down.
    return capsule(radius, 2 * radius, segments, std::max(rings / 2, 2));
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    if (radius <= 0 || height <= 0) return m;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Half the length of the straight wall: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius gives 0, so the result is a full sphere taller than asked.
    float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    appendCap(profile, radius, -straight, -1, rings, false);
    // Keeping both equators would add a band of triangles without area. With 2 rings per cap, a
    // sphere has 5 rows and a longer capsule 6.
    if (straight == 0) profile.pop_back();  // a sphere: both caps share the equator
    appendCap(profile, radius, straight, 1, rings, true);
    lathe(*m, profile, segments);
    return m;
}

std::shared_ptr<Mesh> quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    if (width <= 0 || height <= 0) return m;
    float w = width * 0.5f, h = height * 0.5f;
    // The quad faces -z and has no back face.
    addFace(*m, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, {0, 0, -1});
    return m;
}

std::shared_ptr<Mesh> plane(float width, float depth, int cellsX, int cellsZ) {
    auto m = std::make_shared<Mesh>();
    if (width <= 0 || depth <= 0) return m;
    // The upper limit caps the grid at 1025 * 1025 vertices, a little over a million, and keeps
    // the index sums within int.
    cellsX = std::clamp(cellsX, 1, 1024);
    cellsZ = std::clamp(cellsZ, 1, 1024);
    Vec3 up{0, 1, 0};
    for (int iz = 0; iz <= cellsZ; ++iz)
        for (int ix = 0; ix <= cellsX; ++ix) {
            float u = static_cast<float>(ix) / static_cast<float>(cellsX), v = static_cast<float>(iz) / static_cast<float>(cellsZ);
            m->addVertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, up, {u, v});
        }
    // Vertices were added row by row along x, with one more vertex than cells in each row: with
    // cellsX = 2, vertex (1, 1) is 4.
    auto index = [&](int ix, int iz) { return static_cast<uint32_t>(iz * (cellsX + 1) + ix); };
    for (int iz = 0; iz < cellsZ; ++iz)
        for (int ix = 0; ix < cellsX; ++ix) {
            addOutwardTriangle(*m, index(ix, iz), index(ix + 1, iz), index(ix + 1, iz + 1), up);
            addOutwardTriangle(*m, index(ix, iz), index(ix + 1, iz + 1), index(ix, iz + 1), up);
        }
    return m;
}

std::shared_ptr<Mesh> wedge(Vec3 size) {
    auto m = std::make_shared<Mesh>();
    if (!positive(size)) return m;
    // The height is not halved: the wedge stands on y = 0 and rises from its edge at -z to the
    // full height at +z.
    float w = size.x * 0.5f, h = size.y, d = size.z * 0.5f;
    // Perpendicular to the climb (0, size.y, size.z), as their dot product is zero, and pointing
    // up and towards -z.
    Vec3 slope = Vec3{0, size.z, -size.y}.normalized();
    addFace(*m, {-w, 0, -d}, {w, 0, -d}, {w, h, d}, {-w, h, d}, slope);
    addFace(*m, {w, 0, d}, {-w, 0, d}, {-w, h, d}, {w, h, d}, {0, 0, 1});
    addFace(*m, {-w, 0, d}, {w, 0, d}, {w, 0, -d}, {-w, 0, -d}, {0, -1, 0});
    addTriangleFace(*m, {-w, 0, -d}, {-w, 0, d}, {-w, h, d}, {-1, 0, 0});
    addTriangleFace(*m, {w, 0, d}, {w, 0, -d}, {w, h, d}, {1, 0, 0});
    return m;
}

}  // namespace engine::primitives
