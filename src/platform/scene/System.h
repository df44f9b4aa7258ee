#pragma once
// A service of the World that runs in the frame loop (physics, animation,
// particles, audio). Systems run in the order they were added.
namespace engine {

class World;
class SceneObject;
class Component;

class System {
public:
    virtual ~System() = default;
    // After the fixedUpdate of components, once per physics step.
    virtual void fixedStep(World&, float /*stepSeconds*/) {}
    // After update, scheduled calls and routines.
    virtual void frame(World&, float /*deltaSeconds*/) {}
    // After lateUpdate, before destroyed objects are removed.
    virtual void lateFrame(World&) {}
    // An object's active-in-hierarchy state changed (for services that track objects).
    virtual void objectActivationChanged(SceneObject&, bool /*active*/) {}
    // A component is about to be destroyed.
    virtual void componentDestroyed(Component&) {}
};

}  // namespace engine
