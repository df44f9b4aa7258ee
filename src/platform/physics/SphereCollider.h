#pragma once
// A sphere collider; under non-uniform scale the largest axis scale sizes it.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    std::string_view typeName() const override { return "SphereCollider"; }
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        shapeChanged();
    }

protected:
    ShapeGeometry localShape() const override {
        ShapeGeometry g;
        g.kind = ShapeGeometry::Kind::Sphere;
        g.radius = radius_;
        return g;
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
