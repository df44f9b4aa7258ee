#pragma once
// A box collider; `size` is the full size in the object's local units.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    std::string_view typeName() const override { return "BoxCollider"; }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) {
        size_ = s;
        shapeChanged();
    }

protected:
    ShapeGeometry localShape() const override {
        ShapeGeometry g;
        g.kind = ShapeGeometry::Kind::Box;
        g.halfExtents = size_ * 0.5f;
        return g;
    }

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
