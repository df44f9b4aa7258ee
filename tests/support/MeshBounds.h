#pragma once
// World-space boxes around drawn meshes, for checks of a model's size and shape.
#include <algorithm>
#include <limits>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace testing_support {

struct Box3 {
    engine::Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec3 max{-min.x, -min.y, -min.z};
    void add(engine::Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void add(const Box3& b) {
        add(b.min);
        add(b.max);
    }
    engine::Vec3 size() const { return {max.x - min.x, max.y - min.y, max.z - min.z}; }
    float volume() const { return size().x * size().y * size().z; }
};

// World bounds of `o`'s local box from `low` to `high`.
inline Box3 boundsOf(const engine::SceneObject& o, engine::Vec3 low, engine::Vec3 high) {
    Box3 b;
    for (int i = 0; i < 8; ++i)
        b.add(o.transform().transformPoint({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}));
    return b;
}

inline Box3 boundsOf(const engine::MeshRenderer& r) { return boundsOf(r.object(), r.mesh->boundsMin(), r.mesh->boundsMax()); }

}  // namespace testing_support
