#pragma once
// Behaviour attached to a scene object.
//
// Lifecycle, in this order (see World for the frame order):
//   onAttach   once, when the object is first active in the hierarchy (or at once
//              if it already is when the component is added)
//   onEnable   each time the component becomes enabled and its object active
//   onStart    once, before the first update after the first onEnable
//   fixedUpdate / update / lateUpdate   only when opted in with enable*Update()
//   onDisable  each time it stops being enabled and active
//   onDetach   once, when the component or its object is destroyed (after onDisable)
// Contact hooks are called by the physics service after each physics step.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Value.h"
#include "platform/scene/Operations.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class CloneMap;
class Routine;
struct Collision;
class Collider;

class Component {
public:
    Component() = default;
    // Copies configuration only; a copy starts unattached, unstarted and with nothing scheduled.
    Component(const Component& other) : enabled_(other.enabled_), executionOrder_(other.executionOrder_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual const OperationTable& operationTable() const;
    virtual std::string_view typeName() const = 0;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool attached() const { return attached_; }
    bool started() const { return started_; }

    // Hooks
    virtual void onAttach() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void fixedUpdate(float) {}
    virtual void update(float) {}
    virtual void lateUpdate(float) {}
    virtual void onDisable() {}
    virtual void onDetach() {}
    // Called on a fresh copy after its whole tree was cloned, to point references
    // into the original tree at the matching objects of the copy.
    virtual void onCloned(const CloneMap&) {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Named operations (registered by the type's RegisterOperations).
    bool callOperation(std::string_view name, const Value& arg = {});
    bool hasOperation(std::string_view name) const { return operationTable().find(name) != nullptr; }

    // Scheduled calls of this component's own operations, by name.
    void invoke(std::string_view op, float delaySeconds);
    void invokeRepeating(std::string_view op, float firstDelay, float interval);
    void invokeUnscaled(std::string_view op, float delaySeconds);
    void cancelInvoke(std::string_view op);
    void cancelInvoke();
    bool isInvoking(std::string_view op) const;
    bool isInvoking() const;

    // Resumable routines; stopped when this component is disabled or destroyed.
    uint64_t startRoutine(Routine routine);
    void stopRoutine(uint64_t id);
    void stopAllRoutines();

    int executionOrder() const { return executionOrder_; }
    // Lower runs first within each phase; set before the component is enabled.
    void setExecutionOrder(int order) { executionOrder_ = order; }

protected:
    void enableUpdate() { setTicks(kTickUpdate); }
    void enableFixedUpdate() { setTicks(kTickFixed); }
    void enableLateUpdate() { setTicks(kTickLate); }

private:
    friend class SceneObject;
    friend class World;
    static constexpr unsigned kTickUpdate = 1, kTickFixed = 2, kTickLate = 4;
    void setTicks(unsigned bits);

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool attached_ = false;
    bool started_ = false;
    bool live_ = false;       // onEnable seen and no onDisable since
    bool detached_ = false;
    bool startQueued_ = false;
    unsigned ticks_ = 0;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;   // creation order, the tie-break within an execution order
    int tickIndex_[3] = {-1, -1, -1};
};

// CRTP base that gives a component its copy and its operation table:
//   class Rotator : public engine::ComponentOf<Rotator> { ... static void RegisterOperations(Operations<Rotator>&); };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const OperationTable& operationTable() const override {
        static const OperationTable table = [] {
            OperationTable t;
            if constexpr (requires(Operations<Derived>& ops) { Derived::RegisterOperations(ops); }) {
                Operations<Derived> ops(t);
                Derived::RegisterOperations(ops);
            }
            return t;
        }();
        return table;
    }
};

}  // namespace engine
