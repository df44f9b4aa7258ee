#pragma once
// A capsule collider along one local axis; `height` includes both caps. The
// axis scale stretches the height, the larger other scale sizes the radius.
#include <algorithm>

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    std::string_view typeName() const override { return "CapsuleCollider"; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis direction() const { return axis_; }
    void setRadius(float r) {
        radius_ = r;
        shapeChanged();
    }
    void setHeight(float h) {
        height_ = h;
        shapeChanged();
    }
    void setDirection(Axis a) {
        axis_ = a;
        shapeChanged();
    }

protected:
    ShapeGeometry localShape() const override {
        ShapeGeometry g;
        g.kind = ShapeGeometry::Kind::Capsule;
        g.radius = radius_;
        g.halfSegment = std::max(0.0f, height_ * 0.5f - radius_);
        g.axis = axis_;
        return g;
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Y;
};

}  // namespace engine
