#pragma once
// The live scene: root objects, templates, scenes by name, services and the
// frame loop. One World per game process; tests make their own.
//
// Frame order (advanceFrame):
//   1. input events of the frame become visible (Input::beginFrame)
//   2. pending onStart calls
//   3. physics steps by accumulator; in each: fixedUpdate of components, the
//      systems' fixedStep (physics simulates and delivers contacts), routines
//      waiting for a physics step
//   4. pending onStart calls, then update of components
//   5. scheduled calls (scaled, then unscaled clock, in due order), then routines
//   6. the systems' frame (animation, tweens, particles)
//   7. pending onStart calls, then lateUpdate of components
//   8. the systems' lateFrame, then objects destroyed this frame are removed,
//      and a requested scene change happens
//
// Structural edits while the World walks its lists are deferred or refused:
//   - destroy() and removeComponent() take effect at the end of the frame;
//   - a component that starts or stops ticking during a tick phase joins or
//     leaves the tick lists once that phase is over;
//   - setParent() called from a hook that a walk over the tree runs
//     (onAttach, onEnable, onDisable, onDetach, onCloned) moves the object when
//     that walk is over, so the walk visits every child exactly once;
//   - clear() and advanceFrame() during a frame are refused (an error is logged).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/System.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World most recently made current (the game's one World).
    static World& current();
    static bool hasCurrent();
    void makeCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    Input& input() { return input_; }

    // Objects
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* resolve(Handle h) const;
    // First active object of that name, depth-first over the roots.
    SceneObject* find(std::string_view name) const;
    size_t rootCount() const { return roots_.size(); }
    SceneObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    size_t objectCount() const { return liveObjects_; }

    // Templates: inactive trees that never tick, copied by instantiate.
    SceneObject& createTemplate(std::string name);
    SceneObject* findTemplate(std::string_view name) const;
    // The inactive parent of every template.
    const SceneObject& templateRoot() const { return *templateRoot_; }
    struct Placement {
        SceneObject* parent = nullptr;
        Vec3 position{};
        Quat rotation{};
        bool worldSpace = true;  // position/rotation are world values (else local, under parent)
    };
    // Deep copy named "<name>(Clone)"; its components are attached when it becomes active.
    SceneObject& instantiate(const SceneObject& original, const Placement& at);
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // Scenes: a builder fills the world; loading one removes every root not kept.
    void registerScene(std::string name, std::function<void(World&)> builder);
    void loadScene(std::string_view name);  // at the end of the frame
    const std::string& activeSceneName() const { return activeScene_; }
    bool hasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

    // Services
    template <class T, class... A>
    T& addSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        foundSystems_.clear();  // a type that was missing may be here now
        return ref;
    }
    // The first system that is a T; looked up once per type, then remembered.
    template <class T>
    T* system() const {
        static const size_t slot = nextSystemSlot();
        if (slot < foundSystems_.size() && foundSystems_[slot].known) return static_cast<T*>(foundSystems_[slot].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        remember(slot, found);
        return found;
    }

    // Runs one frame of `unscaledSeconds` real time (scaled by the time scale).
    void advanceFrame(double unscaledSeconds);
    // Runs whole frames of 1/fps seconds until `seconds` have passed.
    void advance(double seconds, int fps = 60);

    // Frame hooks for the application (rendering, UI); run after lateUpdate.
    void addLateHook(std::function<void()> hook) { lateHooks_.push_back(std::move(hook)); }

    // Destroys everything now; refused during a frame.
    void clear();

private:
    friend class SceneObject;
    friend class Component;

    // Held while hooks run from a walk over the tree; the last one to end
    // makes the parent changes the hooks asked for.
    struct TreeWalk {
        explicit TreeWalk(World& w) : world(w) { ++world.treeWalks_; }
        ~TreeWalk() {
            if (--world.treeWalks_ == 0) world.applyParentChanges();
        }
        TreeWalk(const TreeWalk&) = delete;
        TreeWalk& operator=(const TreeWalk&) = delete;
        World& world;
    };
    struct FoundSystem {
        bool known = false;
        void* system = nullptr;  // the T* of the type that owns the slot
    };
    static size_t nextSystemSlot() {
        static size_t next = 0;
        return next++;
    }
    void remember(size_t slot, void* system) const;
    bool refusedDuringFrame(const char* what, const char* instead) const;
    // True when the move was queued because a tree walk is running.
    bool deferParentChange(SceneObject& o, SceneObject* newParent, bool keepWorld);
    void applyParentChanges();

    uint32_t allocateSlot(SceneObject& o);
    void releaseSlot(Handle h);
    std::unique_ptr<SceneObject> detachRoot(SceneObject& o);
    void activationChanged(SceneObject& o, bool active);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void joinTickLists(Component& c);
    void leaveTickLists(Component& c);
    void queueStart(Component& c);
    void runStarts();
    template <class Fn>
    void runTickList(int list, Fn&& fn);
    void mergeTickList(int list);
    void queueDestroy(SceneObject& o);
    void queueDestroy(Component& c);
    void flushDestroyed();
    void destroyTree(SceneObject& o);
    void detachComponent(Component& c);
    std::unique_ptr<SceneObject> cloneTree(const SceneObject& src, CloneMap& map);
    void finishSceneLoad();

    Time time_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    Input input_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::unique_ptr<SceneObject> templateRoot_;
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveObjects_ = 0;
    std::vector<Component*> ticks_[3];
    std::vector<Component*> tickAdds_[3];
    bool tickDirty_[3] = {false, false, false};
    int iterating_ = -1;  // the tick list being run, -1 outside tick phases
    bool inFrame_ = false;
    int treeWalks_ = 0;   // walks over the tree running hooks, nested
    struct ParentChange {
        Handle object;
        Handle parent;  // none: becomes a root
        bool keepWorld;
    };
    std::vector<ParentChange> parentChanges_;
    bool applyingParentChanges_ = false;
    mutable std::vector<FoundSystem> foundSystems_;
    std::vector<Component*> startQueue_;
    std::vector<Handle> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::unordered_map<std::string, std::function<void(World&)>> scenes_;
    std::string pendingScene_;
    std::string activeScene_;
    std::vector<std::function<void()>> lateHooks_;
    uint64_t componentSequence_ = 1;
};

}  // namespace engine
