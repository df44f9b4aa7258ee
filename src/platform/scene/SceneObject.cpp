/*
 * Builds and edits the tree of scene objects: activation, sibling order, parent changes,
 * components and messages. Each object takes a slot in its World when constructed and gives it
 * back when destroyed. The links and flags change here, while the World runs the component hooks,
 * queues destruction and may postpone a parent change. A parent change relinks first and refreshes
 * activation last, so hooks run on the finished tree.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {
    // The slot may be a reused one, so its generation is read back after allocation; a handle left
    // at 0 would then fail to resolve.
    handle_ = {world.allocateSlot(*this), 0};
    handle_.generation = world.slots_[handle_.slot].generation;
}

// Runs before children_ is destroyed, so a parent's handle stops resolving before those of its
// children.
SceneObject::~SceneObject() { world_->releaseSlot(handle_); }

bool SceneObject::isTemplate() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o == world_->templateRoot_.get();
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Without a parent this is either a root, treated as lying under an active parent, or the
    // template root, which must stay inactive.
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : !isTemplate());
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
    World::TreeWalk walk(*world_);
    bool now = parentActive && activeSelf_ && !destroyPending_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        world_->activationChanged(*this, now);
    }
    // Size and state are read afresh each turn: a hook run above may have added children or
    // switched this object off again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::setLayerRecursive(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->setLayerRecursive(layer);
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::setAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // With siblings A B C D, moving B gives A C D B; the others keep their order.
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());  // a template is no root
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (SceneObject* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

SceneObject& SceneObject::createChild(std::string name) { return world_->createObject(std::move(name), this); }

bool SceneObject::isDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    assert(it != children_.end());
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::adoptChild(std::unique_ptr<SceneObject> child, size_t index) {
    // Only links the child in; refreshing its activation is left to the caller. An index past the
    // end appends.
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isDescendantOf(*this))) {
        logWarn("'{}' cannot become a child of its own descendant '{}'", name_, newParent->name_);
        return;
    }
    if (world_->deferParentChange(*this, newParent, keepWorld)) return;
    // World placement is read before relinking, since afterwards it would be worked out through
    // the new parent.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<SceneObject> self = parent_ ? parent_->detachChild(*this) : world_->detachRoot(*this);
    if (newParent)
        newParent->adoptChild(std::move(self), newParent->children_.size());
    else
        world_->roots_.push_back(std::move(self));

    if (keepWorld) {
        if (newParent) {
            const Transform& pt = newParent->transform_;
            Vec3 ps = pt.lossyScale();
            // World scale 3 under a parent of scale 2 gives local 1.5; on an axis where the
            // parent's scale is 0 the world value is kept undivided.
            auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
            transform_.setLocal(pt.worldToLocal().transformPoint(worldPos), pt.rotation().inverse() * worldRot,
                                {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
        } else {
            transform_.setLocal(worldPos, worldRot, worldScale);
        }
    } else {
        transform_.dirty_ = false;  // force the walk: the parent changed even if no local value did
        transform_.invalidate();
    }
    // Comes last because it can run onEnable or onDisable, which should find the object at its new
    // place.
    refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : !isTemplate());
}

Component& SceneObject::addComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->object_ = this;
    c->sequence_ = world_->componentSequence_++;
    components_.push_back(std::move(c));
    // By now the component is stored and knows its object, which onAttach may rely on. On an
    // inactive object the hooks wait for activationChanged.
    if (activeInHierarchy_) world_->activateComponent(ref);
    return ref;
}

void SceneObject::removeComponent(Component& c) { world_->queueDestroy(c); }

int SceneObject::sendMessage(std::string_view op, const Value& arg) {
    int n = 0;
    // An operation may add components and so reallocate the vector; an index survives that and
    // reaches the new ones too.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->detached_ && components_[i]->callOperation(op, arg)) ++n;
    if (n == 0) logError("'{}': no component has the operation '{}'; the message is lost", name_, op);
    return n;
}

bool SceneObject::receives(std::string_view op) const {
    for (const auto& c : components_)
        if (!c->detached_ && c->hasOperation(op)) return true;
    return false;
}

void SceneObject::destroy(float delaySeconds) {
    if (destroyPending_) return;
    if (delaySeconds <= 0) {
        world_->queueDestroy(*this);
        return;
    }
    // The callback keeps the handle rather than this: if the object dies before the delay ends,
    // resolve returns null and nothing happens.
    Handle h = handle_;
    World* w = world_;
    int64_t due = w->time().timeNanos() + static_cast<int64_t>(static_cast<double>(delaySeconds) * Time::kNanosPerSecond);
    w->scheduler().scheduleCallback(nullptr, [w, h] {
        if (SceneObject* o = w->resolve(h)) w->queueDestroy(*o);
    }, due, Scheduler::Clock::Scaled);
}

}  // namespace engine
