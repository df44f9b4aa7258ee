#pragma once
// Maps the objects and components of an original tree to those of its copy, so
// that a cloned component can point its references into the copy.
#include <unordered_map>

namespace engine {

class SceneObject;
class Component;

class CloneMap {
public:
    void add(const SceneObject* from, SceneObject* to) { objects_[from] = to; }
    void add(const Component* from, Component* to) { components_[from] = to; }

    // The copy of `o` when it lies inside the cloned tree, otherwise `o` itself.
    SceneObject* map(SceneObject* o) const {
        auto it = objects_.find(o);
        return it == objects_.end() ? o : it->second;
    }
    template <class T>
    T* mapComponent(T* c) const {
        auto it = components_.find(c);
        return it == components_.end() ? c : static_cast<T*>(it->second);
    }
    void remap(SceneObject*& o) const { o = map(o); }
    template <class T>
    void remap(T*& c) const { c = mapComponent(c); }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
