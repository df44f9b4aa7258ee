#pragma once
// A node of the scene graph: name, activation, layer, transform, ordered
// children and components. Owned by its parent (or by the World for roots).
// Destruction is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace engine {

class World;

class SceneObject {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }
    Handle handle() const { return handle_; }
    uint32_t instanceId() const { return handle_.slot; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and every descendant.
    void setLayerRecursive(int layer);

    // Survives World::loadScene (pools, shared players).
    bool keepOnSceneLoad() const { return keepOnSceneLoad_; }
    void setKeepOnSceneLoad(bool on) { keepOnSceneLoad_ = on; }
    bool isTemplate() const;
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    // Moves this object after its siblings: drawn over them and hit first.
    void setAsLastSibling();
    SceneObject* findChild(std::string_view name) const;
    // Depth-first, pre-order search of all descendants (not this object).
    SceneObject* findDescendant(std::string_view name) const;
    SceneObject& createChild(std::string name);
    // keepWorld: keep the world placement (recomputing the local one); otherwise keep the local values.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    bool isDescendantOf(const SceneObject& other) const;

    Component& addComponent(std::unique_ptr<Component> c);
    template <class T, class... A>
    T& addComponent(A&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Destroys the component at the end of the frame.
    void removeComponent(Component& c);
    // T may also be an interface that a component implements.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = c->detached_ ? nullptr : dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->detached_) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that has it;
    // returns how many had it. A name that none has is logged as an error: it
    // is a typo or a missing component, never a choice.
    int sendMessage(std::string_view op, const Value& arg = {});
    // Whether a component of this object has the named operation.
    bool receives(std::string_view op) const;

    // Destroyed at the end of this frame, or after `delaySeconds` of scaled time.
    void destroy(float delaySeconds = 0);

private:
    friend class World;
    friend class Transform;
    void refreshActiveInHierarchy(bool parentActive);
    void attachComponent(Component& c);
    std::unique_ptr<SceneObject> detachChild(SceneObject& child);
    void adoptChild(std::unique_ptr<SceneObject> child, size_t index);

    World* world_;
    std::string name_;
    Handle handle_;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepOnSceneLoad_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
