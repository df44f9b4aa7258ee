/*
 * Owns the scene trees and runs them frame by frame. Activation changes put components into
 * per-phase tick lists and a start queue; advanceFrame then runs starts, fixed steps, updates,
 * scheduled calls, routines, systems and late updates, and finally removes what was queued for
 * destruction and performs a requested scene load. Since hooks can change the scene in the middle
 * of a loop, additions wait in side lists, departures leave null holes, and parent changes and
 * destruction are queued. Handles with a slot and a generation let queued work notice that an
 * object has gone.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"

namespace engine {
namespace {
// The World constructed or made current last. Destroying it leaves no current World, even if an
// earlier one still exists.
World* gCurrent = nullptr;
constexpr unsigned kTickBits[3] = {1, 2, 4};  // update, fixed, late (Component::kTick*)
constexpr int kUpdateList = 0, kFixedList = 1, kLateList = 2;
// Values of tickIndex_: 0 or more is the position in ticks_, -1 means in no list, and this one
// means waiting in tickAdds_.
constexpr int kPendingIndex = -2;
constexpr int kMaxStepsPerFrame = 10;

}  // namespace

World::World() {
    slots_.reserve(1024);
    parentChanges_.reserve(16);
    templateRoot_ = std::make_unique<SceneObject>(*this, "__templates");
    // Children take their state from this object, so templates stay inactive and their components
    // get no hooks or ticks.
    templateRoot_->activeSelf_ = false;
    makeCurrent();
}

World::~World() {
    // Trees go while the systems, scheduler and slots are still there, because destroying them
    // runs hooks and releases slots.
    clear();
    templateRoot_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    assert(gCurrent && "no World exists");
    return *gCurrent;
}
bool World::hasCurrent() { return gCurrent != nullptr; }
void World::makeCurrent() { gCurrent = this; }

void World::remember(size_t slot, void* system) const {
    if (slot >= foundSystems_.size()) foundSystems_.resize(slot + 1);
    // The true marks the lookup as done even when system is null, so a failed search is remembered
    // as well.
    foundSystems_[slot] = {true, system};
}

bool World::refusedDuringFrame(const char* what, const char* instead) const {
    if (!inFrame_) return false;
    logError("World::{} called during a frame is refused (the frame still holds its objects); {}", what, instead);
    return true;
}

bool World::deferParentChange(SceneObject& o, SceneObject* newParent, bool keepWorld) {
    if (treeWalks_ == 0) return false;
    // Handles are stored because either object may be destroyed before the move is applied. The
    // empty handle stands for a move to the roots.
    parentChanges_.push_back({o.handle(), newParent ? newParent->handle() : Handle{}, keepWorld});
    return true;
}

void World::applyParentChanges() {
    if (applyingParentChanges_) return;  // the moves below walk the tree again
    applyingParentChanges_ = true;
    for (size_t i = 0; i < parentChanges_.size(); ++i) {
        // Copied, not referenced: hooks run by setParent may queue further moves and reallocate
        // the vector. The loop reaches those as well.
        ParentChange change = parentChanges_[i];
        SceneObject* o = resolve(change.object);
        if (!o || o->destroyPending_) continue;
        SceneObject* parent = change.parent ? resolve(change.parent) : nullptr;
        // A non-empty handle that no longer resolves is a dead parent, which must not be mistaken
        // for a move to the roots.
        if (change.parent && !parent) {
            logWarn("'{}' was to move under an object destroyed meanwhile; it stays where it is", o->name());
            continue;
        }
        o->setParent(parent, change.keepWorld);
    }
    parentChanges_.clear();
    applyingParentChanges_ = false;
}

uint32_t World::allocateSlot(SceneObject& o) {
    if (slots_.empty()) slots_.push_back({});  // slot 0 means "no object"
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    // The generation is left as releaseSlot set it, so the new object differs from earlier users
    // of the slot.
    slots_[index].object = &o;
    ++liveObjects_;
    return index;
}

void World::releaseSlot(Handle h) {
    if (h.slot == 0 || h.slot >= slots_.size()) return;
    slots_[h.slot].object = nullptr;
    // Invalidates old handles: after slot 7 is freed at generation 0, {7, 0} resolves to nothing
    // and the next object there gets {7, 1}.
    ++slots_[h.slot].generation;
    freeSlots_.push_back(h.slot);
    --liveObjects_;
}

SceneObject* World::resolve(Handle h) const {
    if (h.slot == 0 || h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    // An object waiting for destruction still resolves until it is really deleted.
    return s.generation == h.generation ? s.object : nullptr;
}

std::unique_ptr<SceneObject> World::detachRoot(SceneObject& o) {
    if (&o == templateRoot_.get()) return nullptr;
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &o; });
    assert(it != roots_.end());
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *o;
    if (parent) {
        parent->adoptChild(std::move(o), parent->children_.size());
        // A new object starts as inactive, so this refresh is what reports its first activation to
        // the systems.
        ref.refreshActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        roots_.push_back(std::move(o));
        ref.refreshActiveInHierarchy(true);
    }
    return ref;
}

SceneObject* World::find(std::string_view name) const {
    struct Search {
        static SceneObject* in(SceneObject& o, std::string_view n) {
            // An inactive object hides its whole subtree from the search.
            if (!o.activeInHierarchy()) return nullptr;
            if (o.name() == n) return &o;
            for (size_t i = 0; i < o.childCount(); ++i)
                if (SceneObject* f = in(*o.child(i), n)) return f;
            return nullptr;
        }
    };
    for (auto& r : roots_)
        if (SceneObject* f = Search::in(*r, name)) return f;
    return nullptr;
}

SceneObject& World::createTemplate(std::string name) { return createObject(std::move(name), templateRoot_.get()); }

SceneObject* World::findTemplate(std::string_view name) const { return templateRoot_->findChild(name); }

// ---- components -------------------------------------------------------------

void World::activateComponent(Component& c) {
    if (c.detached_ || !c.object_->activeInHierarchy_) return;
    if (!c.attached_) {
        c.attached_ = true;
        c.onAttach();
        // onAttach may have switched the object off, in which case onEnable must wait for the next
        // activation.
        if (c.detached_ || !c.object_->activeInHierarchy_) return;
    }
    if (c.enabled_ && !c.live_) {
        // Set before the hook, so that a nested activation does not call onEnable twice. If
        // onEnable disables the component, runStarts skips the queued start.
        c.live_ = true;
        joinTickLists(c);
        c.onEnable();
        queueStart(c);
    }
}

void World::deactivateComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before onDisable for the same reason: a nested call returns at the check above. A
    // component that was never live gets no onDisable.
    c.live_ = false;
    leaveTickLists(c);
    routines_.stopAll(&c);
    c.onDisable();
}

void World::joinTickLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (!(c.ticks_ & kTickBits[l]) || c.tickIndex_[l] != -1) continue;
        // Only noted here, since the list may be running. It joins at the next merge, so a
        // component enabled during update gets its first update next frame.
        c.tickIndex_[l] = kPendingIndex;
        tickAdds_[l].push_back(&c);
    }
}

void World::leaveTickLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        int i = c.tickIndex_[l];
        if (i >= 0) {
            // A hole instead of an erase keeps the other stored positions and a running loop
            // valid; mergeTickList removes it later.
            ticks_[l][static_cast<size_t>(i)] = nullptr;
            tickDirty_[l] = true;
        } else if (i == kPendingIndex) {
            std::erase(tickAdds_[l], &c);
        }
        c.tickIndex_[l] = -1;
    }
}

void World::mergeTickList(int l) {
    assert(iterating_ == -1 && "a tick list is merged only between tick phases");
    auto& list = ticks_[l];
    auto& adds = tickAdds_[l];
    if (!tickDirty_[l] && adds.empty()) return;
    // Holes must go first, because the comparison below dereferences its elements.
    std::erase(list, nullptr);
    auto bySequence = [](const Component* a, const Component* b) {
        return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                        : a->sequence_ < b->sequence_;
    };
    if (!adds.empty()) {
        // Inserted one by one rather than by inplace_merge, which allocates a
        // buffer: showing pooled objects during play must not allocate.
        std::sort(adds.begin(), adds.end(), bySequence);
        auto from = list.begin();
        // Each search starts after the previous insertion, as both lists are sorted. With orders
        // 0, 5, 10 and additions 3, 7, the 3 lands before 5 and the search for 7 starts at 5.
        // Changing executionOrder_ while a component is listed would break this.
        for (Component* c : adds) from = list.insert(std::upper_bound(from, list.end(), c, bySequence), c) + 1;
        adds.clear();
    }
    // Insertions and erasures shifted the elements, and leaveTickLists relies on these positions.
    for (size_t i = 0; i < list.size(); ++i) list[i]->tickIndex_[l] = static_cast<int>(i);
    tickDirty_[l] = false;
}

template <class Fn>
void World::runTickList(int l, Fn&& fn) {
    mergeTickList(l);
    iterating_ = l;
    auto& list = ticks_[l];
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        // Null means it left during this phase. One not yet started is passed over until runStarts
        // has called its onStart.
        if (c && c->started_) fn(*c);
    }
    iterating_ = -1;
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::runStarts() {
    // The size is read each turn, so components enabled by an onStart are started in this same
    // pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // Cleared even if the start is skipped, so that a component disabled meanwhile can be
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        c->onStart();
    }
    startQueue_.clear();
}

void World::activationChanged(SceneObject& o, bool active) {
    // Hooks may add components here. Such a one is activated at once by addComponent, and its
    // flags make the second visit do nothing.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (active)
            activateComponent(c);
        else
            deactivateComponent(c);
    }
    for (auto& s : systems_) s->objectActivationChanged(o, active);
}

// ---- destruction --------------------------------------------------------------

void World::queueDestroy(SceneObject& o) {
    if (o.destroyPending_ || &o == templateRoot_.get()) return;
    destroyQueue_.push_back(o.handle_);
    // Hooks stay on until the queue is flushed, unless a refresh comes first:
    // refreshActiveInHierarchy treats a pending object as inactive.
    o.destroyPending_ = true;
}

void World::queueDestroy(Component& c) {
    if (c.detached_) return;
    componentDestroyQueue_.push_back(&c);
}

void World::detachComponent(Component& c) {
    if (c.detached_) return;
    deactivateComponent(c);
    c.detached_ = true;
    // Cancelled after onDisable, so that calls and routines which that hook itself started are
    // dropped too.
    scheduler_.cancelAll(&c);
    routines_.stopAll(&c);
    if (c.startQueued_) std::erase(startQueue_, &c);
    for (auto& s : systems_) s->componentDestroyed(c);
    // A component that was never attached, such as one on a template, gets no onDetach.
    if (c.attached_) c.onDetach();
}

void World::destroyTree(SceneObject& o) {
    // Whole tree leaves first (so every onDisable sees the others still alive), then goes.
    o.destroyPending_ = true;
    // Disables the active components of the whole tree before the first one is detached.
    o.refreshActiveInHierarchy(false);
    TreeWalk walk(*this);
    struct Walk {
        static void detach(World& w, SceneObject& n) {
            for (size_t i = 0; i < n.components_.size(); ++i) w.detachComponent(*n.components_[i]);
            for (size_t i = 0; i < n.children_.size(); ++i) detach(w, *n.children_[i]);
        }
    };
    Walk::detach(*this, o);
    std::unique_ptr<SceneObject> owned = o.parent_ ? o.parent_->detachChild(o) : detachRoot(o);
    owned.reset();
}

void World::flushDestroyed() {
    // Components go before objects: this queue holds plain pointers, which deleting an owner below
    // would leave dangling.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i];
        if (c->detached_) continue;
        SceneObject& owner = *c->object_;
        detachComponent(*c);
        std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (SceneObject* o = resolve(destroyQueue_[i])) destroyTree(*o);
    // An object queued along with its parent was deleted in the parent's tree; its handle no
    // longer resolved and it was passed over.
    destroyQueue_.clear();
}

void World::clear() {
    if (refusedDuringFrame("clear", "destroy() the objects, which goes at the end of the frame")) return;
    while (!roots_.empty()) destroyTree(*roots_.back());
    while (templateRoot_ && templateRoot_->childCount() > 0) destroyTree(*templateRoot_->child(templateRoot_->childCount() - 1));
    componentDestroyQueue_.clear();
    destroyQueue_.clear();
}

// ---- templates ----------------------------------------------------------------

std::unique_ptr<SceneObject> World::cloneTree(const SceneObject& src, CloneMap& map) {
    // The copy has no parent and is inactive, so no activation hook runs while it is built.
    auto copy = std::make_unique<SceneObject>(*this, src.name_);
    map.add(&src, copy.get());
    copy->activeSelf_ = src.activeSelf_;
    copy->layer_ = src.layer_;
    copy->transform_.setLocal(src.transform_.localPosition(), src.transform_.localRotation(), src.transform_.localScale());
    for (auto& c : src.components_) {
        if (c->detached_) continue;
        std::unique_ptr<Component> cc = c->clone();
        cc->object_ = copy.get();
        // A fresh number makes copies tick after their originals within the same execution order.
        cc->sequence_ = componentSequence_++;
        map.add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : src.children_) {
        std::unique_ptr<SceneObject> cc = cloneTree(*ch, map);
        copy->adoptChild(std::move(cc), copy->children_.size());
    }
    return copy;
}

SceneObject& World::instantiate(const SceneObject& original, const Placement& at) {
    CloneMap map;
    std::unique_ptr<SceneObject> copy = cloneTree(original, map);
    SceneObject& ref = *copy;
    struct Remap {
        static void run(SceneObject& n, const CloneMap& m) {
            // Runs only once the whole tree is in the map, so a reference to an object cloned
            // later is found as well.
            for (auto& c : n.components_) c->onCloned(m);
            for (auto& ch : n.children_) run(*ch, m);
        }
    };
    {
        TreeWalk walk(*this);
        Remap::run(ref, map);
    }
    ref.name_ += "(Clone)";
    if (at.parent)
        at.parent->adoptChild(std::move(copy), at.parent->children_.size());
    else
        roots_.push_back(std::move(copy));
    // Placed after adoption, as a world position depends on the parent, and before the refresh, so
    // onAttach and onEnable see the final placement.
    if (at.worldSpace) {
        ref.transform_.setPosition(at.position);
        ref.transform_.setRotation(at.rotation);
    } else {
        ref.transform_.setLocalPosition(at.position);
        ref.transform_.setLocalRotation(at.rotation);
    }
    ref.refreshActiveInHierarchy(at.parent ? at.parent->activeInHierarchy_ : true);
    return ref;
}

SceneObject& World::instantiate(const SceneObject& original, SceneObject* parent) {
    return instantiate(original, Placement{parent, original.transform_.localPosition(),
                                           original.transform_.localRotation(), false});
}

// ---- scenes ------------------------------------------------------------------

void World::registerScene(std::string name, std::function<void(World&)> builder) {
    scenes_[std::move(name)] = std::move(builder);
}

void World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        logError("scene '{}' is not registered; staying in '{}'", name, activeScene_);
        return;
    }
    // Only the request is kept, and a later one replaces it. The load happens at the end of the
    // frame, or of the next one when called between frames.
    pendingScene_ = std::string(name);
}

void World::finishSceneLoad() {
    std::string name = std::move(pendingScene_);
    // Emptied before the builder runs, so a loadScene call made by the builder survives and is
    // carried out at the end of the next frame.
    pendingScene_.clear();
    for (size_t i = roots_.size(); i-- > 0;)
        if (!roots_[i]->keepOnSceneLoad_) destroyTree(*roots_[i]);
    activeScene_ = name;
    scenes_[name](*this);
}

// ---- frame loop ----------------------------------------------------------------

void World::advanceFrame(double unscaledSeconds) {
    if (refusedDuringFrame("advanceFrame", "advance the World from outside its frame")) return;
    inFrame_ = true;
    // Adding 0.5 rounds to the nearest nanosecond: 1/60 s becomes 16666667, not 16666666.
    int64_t unscaledNs = static_cast<int64_t>(unscaledSeconds * Time::kNanosPerSecond + 0.5);
    int64_t scaledNs = static_cast<int64_t>(static_cast<double>(unscaledNs) * time_.timeScale_ + 0.5);
    // Only scaled time is capped. After a long stall the unscaled clock moves on in full while the
    // game clock falls behind.
    scaledNs = std::min(scaledNs, time_.maxDeltaNs_);
    ++time_.frames_;
    time_.unscaledNs_ += unscaledNs;
    time_.timeNs_ += scaledNs;
    time_.unscaledDelta_ = static_cast<float>(static_cast<double>(unscaledNs) / Time::kNanosPerSecond);
    time_.delta_ = static_cast<float>(static_cast<double>(scaledNs) / Time::kNanosPerSecond);

    input_.beginFrame();
    runStarts();

    time_.accumulatorNs_ += scaledNs;
    int steps = 0;
    // Whole steps are used up and the rest is carried over. With a 20 ms step and 33 ms frames,
    // the first runs one step and keeps 13 ms; the second has 46 ms, runs two and keeps 6.
    while (time_.accumulatorNs_ >= time_.fixedStepNs_ && steps < kMaxStepsPerFrame) {
        time_.accumulatorNs_ -= time_.fixedStepNs_;
        ++time_.fixedSteps_;
        ++steps;
        time_.inFixedStep_ = true;
        float step = time_.fixedDeltaTime();
        runTickList(kFixedList, [step](Component& c) { c.fixedUpdate(step); });
        for (auto& s : systems_) s->fixedStep(*this, step);
        routines_.resume(time_, true);
        time_.inFixedStep_ = false;
        // Lets components enabled during this step take part in the next one.
        runStarts();
    }
    // At the step limit, backlog beyond one step is dropped; otherwise slow frames would pile up
    // ever more steps.
    if (steps == kMaxStepsPerFrame) time_.accumulatorNs_ = std::min(time_.accumulatorNs_, time_.fixedStepNs_);

    runStarts();
    float dt = time_.delta_;
    runTickList(kUpdateList, [dt](Component& c) { c.update(dt); });
    scheduler_.run(time_.timeNs_, time_.unscaledNs_);
    routines_.resume(time_, false);
    for (auto& s : systems_) s->frame(*this, dt);

    // Components enabled during update, scheduled calls or routines are started now and get
    // lateUpdate in this same frame.
    runStarts();
    runTickList(kLateList, [dt](Component& c) { c.lateUpdate(dt); });
    for (auto& s : systems_) s->lateFrame(*this);
    for (auto& hook : lateHooks_) hook();

    flushDestroyed();
    // Comes after the flush, with inFrame_ still set, so a scene builder cannot call clear or
    // advanceFrame.
    if (!pendingScene_.empty()) finishSceneLoad();
    inFrame_ = false;
}

void World::advance(double seconds, int fps) {
    // Rounded to whole frames: 0.5 s at 30 fps gives 15, while 0.01 s gives none.
    int64_t frames = static_cast<int64_t>(seconds * fps + 0.5);
    for (int64_t i = 0; i < frames; ++i) advanceFrame(1.0 / fps);
}

}  // namespace engine
