/*
 * Builds and combines triangle geometry and measures it. Each mesh, copies included, takes a new
 * id, which its destructor hands to GpuReleases. The revision tells users of the data, the cached
 * sphere among them, when to refresh.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/render/GpuReleases.h"

namespace engine {
namespace {
uint64_t gNextMeshId = 1;
}

Mesh::Mesh() : id_(gNextMeshId++) {}

Mesh::Mesh(const Mesh& other) : id_(gNextMeshId++), vertices_(other.vertices_), indices_(other.indices_) {}

Mesh::~Mesh() { GpuReleases::push(GpuReleases::Kind::Mesh, id_); }

// Returns the new vertex's index for addTriangle. Neither function raises the revision, so call
// markChanged after editing a mesh already in use.
uint32_t Mesh::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices_.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void Mesh::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void Mesh::append(const Mesh& other, const Mat4& placement) {
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    // Normals follow the rotation and the inverse of the scale.
    Mat4 normalMatrix = placement.inverse();
    for (const Vertex& v : other.vertices_) {
        // Leaves out the translation, which must not affect directions; the scale changes the
        // length, so the result is normalized below.
        Vec3 n{normalMatrix.m[0] * v.normal.x + normalMatrix.m[1] * v.normal.y + normalMatrix.m[2] * v.normal.z,
               normalMatrix.m[4] * v.normal.x + normalMatrix.m[5] * v.normal.y + normalMatrix.m[6] * v.normal.z,
               normalMatrix.m[8] * v.normal.x + normalMatrix.m[9] * v.normal.y + normalMatrix.m[10] * v.normal.z};
        vertices_.push_back({placement.transformPoint(v.position), n.normalized(), v.uv});
    }
    // The appended indices count from the other mesh's first vertex: with 8 vertices already here,
    // its index 2 becomes 10.
    for (uint32_t i : other.indices_) indices_.push_back(base + i);
    ++revision_;
}

// The cached revision starts at 0 and the mesh's at 1, so the first call always computes.
const Mesh::Sphere& Mesh::boundingSphere() const {
    if (sphereRevision_ == revision_) return sphere_;
    // The centre is the middle of the bounding box, so the sphere encloses every vertex but need
    // not be the smallest one.
    sphere_.centre = (boundsMin() + boundsMax()) * 0.5f;
    sphere_.radius = 0;
    for (const Vertex& v : vertices_) sphere_.radius = std::max(sphere_.radius, distance(v.position, sphere_.centre));
    sphereRevision_ = revision_;
    return sphere_;
}

// An empty mesh gives a default vector here and in boundsMax.
Vec3 Mesh::boundsMin() const {
    if (vertices_.empty()) return {};
    Vec3 r = vertices_[0].position;
    for (const Vertex& v : vertices_) r = {std::min(r.x, v.position.x), std::min(r.y, v.position.y), std::min(r.z, v.position.z)};
    return r;
}

Vec3 Mesh::boundsMax() const {
    if (vertices_.empty()) return {};
    Vec3 r = vertices_[0].position;
    for (const Vertex& v : vertices_) r = {std::max(r.x, v.position.x), std::max(r.y, v.position.y), std::max(r.z, v.position.z)};
    return r;
}

}  // namespace engine
