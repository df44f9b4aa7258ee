/*
 * Local values are the only input; world matrices are derived from them on demand and cached. Each
 * setter stores its value and then marks the subtree dirty through invalidate(), and
 * localToWorld() rebuilds a dirty matrix, ancestors first. The world-space setters convert their
 * target into the parent's space and then go through the local ones.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace engine {
namespace {
// Shared by all transforms, so a newer stamp is larger than every earlier one, whichever object it
// belongs to.
uint64_t gChangeCounter = 0;
}

void Transform::invalidate() {
    // A dirty transform has only dirty descendants, so the walk can stop here.
    if (dirty_) return;
    dirty_ = true;
    changeStamp_ = ++gChangeCounter;
    for (size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i)->transform().invalidate();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = q.normalized();
    invalidate();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    invalidate();
}

void Transform::setLocal(Vec3 p, const Quat& q, Vec3 s) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    localScale_ = s;
    invalidate();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = localMatrix();
        const SceneObject* parent = owner_->parent();
        // The recursion cleans the ancestors first, so a clean transform never sits below a dirty
        // one; the early return in invalidate() relies on that.
        world_ = parent ? parent->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const SceneObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Rotations take no part, so under a rotated parent with uneven scale this only approximates
    // the real shape.
    for (const SceneObject* p = owner_->parent(); p; p = p->parent()) s = scaled(p->transform().localScale_, s);
    return s;
}

void Transform::setPosition(Vec3 p) {
    const SceneObject* parent = owner_->parent();
    setLocalPosition(parent ? parent->transform().worldToLocal().transformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
    const SceneObject* parent = owner_->parent();
    // Solves parent * local = q for local.
    setLocalRotation(parent ? parent->transform().rotation().inverse() * q : q);
}

}  // namespace engine
