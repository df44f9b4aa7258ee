#pragma once
// Base of the box, sphere and capsule colliders. A collider takes part in the
// physics world while it is enabled and its object is active. It belongs to
// the nearest rigid body on its object or an ancestor (moving with it), or is
// static: moved only by its transform. A trigger reports overlaps instead of
// colliding.
#include "platform/math/Vec.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/scene/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // Offset of the shape's centre from the object's origin, in the object's local units.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    RigidBody* attachedRigidBody() const;
    // The shape sized by the object's scale and placed in the world.
    ShapeGeometry geometry() const;
    // World-space box around the shape.
    Bounds bounds() const { return geometry().bounds(); }
    // A world point in the local space of the collider's object, scale included
    // (a point on the top face of a unit box squashed to half height has local y 0.5).
    Vec3 worldToLocal(Vec3 world) const;

    void onEnable() override;
    void onDisable() override;
    void onDetach() override;

protected:
    Collider() = default;
    Collider(const Collider& o) : Component(o), trigger_(o.trigger_), center_(o.center_) {}
    // The unscaled shape in the object's local units (centre and rotation not set).
    virtual ShapeGeometry localShape() const = 0;
    // Size fields changed: the physics world rebuilds the shape.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    bool trigger_ = false;
    Vec3 center_{};
    PhysicsWorld* physics_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
