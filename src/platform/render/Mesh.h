#pragma once
// Triangle geometry in memory: positions, normals, texture coordinates and
// indices. Meshes are shared by renderers (shared_ptr); the renderer keeps the
// GPU copy and re-uploads when the revision changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Vec.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    uint64_t id() const { return id_; }
    uint64_t revision() const { return revision_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }

    uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Appends `other` placed by `placement` (models are meshes combined this way).
    void append(const Mesh& other, const Mat4& placement = Mat4::identity());
    // Tells the renderer the data changed after edits through the functions above.
    void markChanged() { ++revision_; }

    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
    struct Sphere {
        Vec3 centre;
        float radius = 0;
    };
    // Encloses every vertex; worked out again only after a change.
    const Sphere& boundingSphere() const;

private:
    uint64_t id_;
    uint64_t revision_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    mutable Sphere sphere_;
    mutable uint64_t sphereRevision_ = 0;
};

}  // namespace engine
