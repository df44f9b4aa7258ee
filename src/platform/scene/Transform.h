/*
 * Stores a scene object's placement relative to its parent and answers world-space questions from
 * it. Positions and points go through the lazily rebuilt matrix of localToWorld(), while rotation
 * and scale are combined by walking up the parents. Parents and children are found through the
 * owner, so the transform holds no links of its own.
 */
#pragma once
// Local placement of a scene object and its cached world placement.
#include <cstdint>

#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEuler() const { return localRotation_.toEuler(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(const Quat& q);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 s);
    void setLocal(Vec3 p, const Quat& q, Vec3 s);

    Vec3 position() const { return localToWorld().translationPart(); }
    Quat rotation() const;
    Vec3 euler() const { return rotation().toEuler(); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(const Quat& q);
    void setEuler(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // Moves along the parent's axes, not along the object's own rotated ones.
    void translate(Vec3 delta) { setLocalPosition(localPosition_ + delta); }

    const Mat4& localToWorld() const;
    // Inverts anew on each call; keep the result when converting many points.
    Mat4 worldToLocal() const { return localToWorld().inverseAffine(); }
    Mat4 localMatrix() const { return Mat4::trs(localPosition_, localRotation_, localScale_); }
    Vec3 transformPoint(Vec3 p) const { return localToWorld().transformPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocal().transformPoint(p); }
    // Applies rotation only, so position and scale have no effect on a direction.
    Vec3 transformDirection(Vec3 d) const { return rotation().rotate(d); }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse().rotate(d); }
    Vec3 forward() const { return transformDirection({0, 0, 1}); }
    Vec3 up() const { return transformDirection({0, 1, 0}); }
    Vec3 right() const { return transformDirection({1, 0, 0}); }

    // Grows whenever this transform or an ancestor moves; services compare it
    // with what they saw last to skip unchanged objects.
    uint64_t changeStamp() const { return changeStamp_; }

private:
    // The world matrix also depends on the owner's parent, so a change of parent needs
    // invalidate() although no local value changes.
    friend class SceneObject;
    void invalidate();

    SceneObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{};
    // Starts true so the first localToWorld() builds the matrix. A const read can therefore write
    // world_ and this flag.
    mutable bool dirty_ = true;
    uint64_t changeStamp_ = 0;
};

}  // namespace engine
