/*
 * Connects a component to the services of its world: named operations, scheduled calls, routines
 * and tick lists. The invoke variants turn seconds into an absolute due time on the chosen clock
 * and hand the operation's name to the scheduler together with this component, which is also the
 * key for cancelling and querying. These calls reach the world through object_, so the component
 * must already belong to an object.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

Component::~Component() = default;

const OperationTable& Component::operationTable() const {
    static const OperationTable empty;
    return empty;
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Until the component is attached and its object active, only the flag changes;
    // isActiveAndEnabled takes it into account later.
    if (!object_ || !attached_ || detached_ || !object_->activeInHierarchy()) return;
    if (on)
        world().activateComponent(*this);
    else
        world().deactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return object_ && enabled_ && !detached_ && object_->activeInHierarchy();
}

bool Component::callOperation(std::string_view name, const Value& arg) {
    const OperationTable::Entry* e = operationTable().find(name);
    if (!e) return false;
    e->call(*this, arg);
    return true;
}

namespace {
int64_t toNanos(float seconds) {
    // Multiplying in double keeps precision that a float product would lose. Negative delays count
    // as 0, and an interval under one nanosecond truncates to 0.
    return static_cast<int64_t>(static_cast<double>(seconds < 0 ? 0 : seconds) * Time::kNanosPerSecond);
}
}  // namespace

void Component::invoke(std::string_view op, float delaySeconds) {
    world().scheduler().schedule(this, op, world().time().timeNanos() + toNanos(delaySeconds), 0,
                                 Scheduler::Clock::Scaled);
}

void Component::invokeRepeating(std::string_view op, float firstDelay, float interval) {
    int64_t intervalNs = toNanos(interval);
    // The call is still scheduled below, with the interval of 0 that invoke passes for a single
    // call.
    if (intervalNs <= 0) {
        logWarn("{}: invokeRepeating('{}') needs an interval above 0; calling once", typeName(), op);
    }
    world().scheduler().schedule(this, op, world().time().timeNanos() + toNanos(firstDelay), intervalNs,
                                 Scheduler::Clock::Scaled);
}

void Component::invokeUnscaled(std::string_view op, float delaySeconds) {
    world().scheduler().schedule(this, op, world().time().unscaledNanos() + toNanos(delaySeconds), 0,
                                 Scheduler::Clock::Unscaled);
}

void Component::cancelInvoke(std::string_view op) { world().scheduler().cancel(this, op); }
void Component::cancelInvoke() { world().scheduler().cancelAll(this); }
bool Component::isInvoking(std::string_view op) const { return world().scheduler().isPending(this, op); }
bool Component::isInvoking() const { return world().scheduler().isPending(this); }

uint64_t Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        logWarn("{} on '{}': routine not started, the component is inactive", typeName(), object_ ? object_->name() : "?");
        return 0;
    }
    return world().routines().start(this, std::move(routine), world().time());
}

void Component::stopRoutine(uint64_t id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopAll(this); }

void Component::setTicks(unsigned bits) {
    ticks_ |= bits;
    // Bits only accumulate here. A component that is not live just records them, while a live one
    // has to join the lists now.
    if (live_) world().joinTickLists(*this);
}

}  // namespace engine
