/*
 * Each frame first delivers what arrived, which may run bound handlers and create or destroy
 * copies, and then, once the send interval has passed, sends updates for this player's own
 * objects. Local and remote instantiations meet in spawn, which records owner, id and handle in
 * objects_; stream updates, lookups and departures work from that list. It holds handles instead
 * of pointers, so they are resolved afresh at each use and an object the scene has already
 * destroyed is skipped.
 */
#include "platform/net/rooms/RoomSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/rooms/NetworkView.h"
#include "platform/net/rooms/SerializationStream.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

// Unknown method names come from peers; warn about a few, not about a flood.
constexpr size_t kMaxWarnedMethods = 32;

template <class Fn>
void forEachObserver(SceneObject& o, Fn&& fn) {
    for (const auto& c : o.components())
        if (auto* observer = dynamic_cast<StreamObserver*>(c.get())) fn(*observer);
}

}  // namespace

RoomSystem::RoomSystem(World& world) : world_(world) {
    client_.addListener(*this);
    updateScratch_.reserve(16 * 1024);
}

// The body runs before members are destroyed, so client_ is still alive here.
RoomSystem::~RoomSystem() { client_.removeListener(*this); }

void RoomSystem::frame(World& world, float) {
    client_.service();
    sinceSend_ += world.time().unscaledDeltaTime();
    if (sinceSend_ < sendInterval_) return;
    // Carries the overshoot so the average rate holds, but caps it at one interval. At 0.1 s, a
    // total of 0.13 leaves 0.03; after a 0.5 s hitch the 0.4 left becomes 0.1, so the next frame
    // sends once more instead of a burst following.
    sinceSend_ = std::min(sinceSend_ - sendInterval_, sendInterval_);
    sendUpdates();
}

void RoomSystem::setSendRate(float perSecond) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(perSecond > 0 && perSecond <= 120)) {
        logWarn("room service: send rate {} outside (0, 120] per second; keeping {}", perSecond, 1.0 / sendInterval_);
        return;
    }
    sendInterval_ = 1.0 / perSecond;
}

void RoomSystem::bindCall(std::string_view method, CallHandler handler) {
    for (Binding& b : calls_)
        if (b.method == method) {
            b.handler = std::move(handler);
            return;
        }
    calls_.push_back({std::string(method), std::move(handler)});
}

void RoomSystem::unbindCall(std::string_view method) {
    std::erase_if(calls_, [&](const Binding& b) { return b.method == method; });
}

void RoomSystem::onRemoteCall(const RemoteCall& call) {
    for (const Binding& b : calls_) {
        if (b.method != call.method) continue;
        CallHandler handler = b.handler;  // the handler may unbind itself
        handler(call);
        // Return without touching the loop again: the handler may have bound or unbound methods,
        // which invalidates iterators into calls_.
        return;
    }
    // Each unknown name is logged once; after 32 different names, new ones are ignored silently,
    // which also bounds the list.
    if (warnedMethods_.size() >= kMaxWarnedMethods ||
        std::find(warnedMethods_.begin(), warnedMethods_.end(), call.method) != warnedMethods_.end())
        return;
    warnedMethods_.emplace_back(call.method);
    logWarn("room service: player {} called '{}', which nothing here handles; ignored", call.sender, call.method);
}

SceneObject* RoomSystem::instantiate(std::string_view templateName, Vec3 position, Quat rotation) {
    if (!client_.inRoom()) {
        logWarn("room service: cannot instantiate '{}' outside a room", templateName);
        return nullptr;
    }
    const auto& allowed = client_.allowedTemplates();
    if (std::find(allowed.begin(), allowed.end(), templateName) == allowed.end()) {
        logWarn("room service: template '{}' is not on the server's allowed list; not instantiated", templateName);
        return nullptr;
    }
    NetPose pose{{position.x, position.y, position.z}, {rotation.x, rotation.y, rotation.z, rotation.w}};
    // Objects are identified by owner and id together, so the counter need only be unique for this
    // player. It advances, and the others are told, only after the local copy exists; a template
    // missing here uses up no id.
    uint32_t id = nextObjectId_;
    SceneObject* made = spawn(client_.self(), id, templateName, pose);
    if (!made) return nullptr;
    ++nextObjectId_;
    client_.sendInstantiate({id, templateName, pose});
    return made;
}

SceneObject* RoomSystem::spawn(PlayerId owner, uint32_t id, std::string_view templateName, const NetPose& pose) {
    const SceneObject* original = world_.findTemplate(templateName);
    if (!original) {
        logWarn("room service: no template named '{}' here; player {}'s object {} is not shown", templateName, owner, id);
        return nullptr;
    }
    World::Placement at;
    at.position = {pose.position[0], pose.position[1], pose.position[2]};
    at.rotation = {pose.rotation[0], pose.rotation[1], pose.rotation[2], pose.rotation[3]};
    SceneObject& copy = world_.instantiate(*original, at);
    NetworkView* view = copy.getComponent<NetworkView>();
    // A template without a view gets one here, since updates and lookups find the object through
    // it.
    if (!view) view = &copy.addComponent<NetworkView>();
    view->viewId_ = id;
    view->owner_ = owner;
    view->mine_ = owner == client_.self();
    objects_.push_back({owner, id, copy.handle()});
    return &copy;
}

void RoomSystem::onRemoteInstantiate(PlayerId owner, const InstantiatePacket& p) {
    // A repeated owner and id is dropped while the first copy still has its view.
    if (viewOf(owner, p.objectId)) return;
    if (filter_ && !filter_(owner, p.templateName)) {
        logWarn("room service: player {}'s '{}' (object {}) is not expected here; not shown", owner, p.templateName,
                p.objectId);
        return;
    }
    spawn(owner, p.objectId, p.templateName, p.pose);
}

void RoomSystem::onStreamUpdate(PlayerId owner, const StreamPacket& p) {
    NetworkView* view = viewOf(owner, p.objectId);
    if (!view) return;
    forEachObserver(view->object(), [&](StreamObserver& observer) {
        SerializationStream in = SerializationStream::reader(p.values);
        observer.onSerializeNetworkView(in);
    });
}

void RoomSystem::sendUpdates() {
    if (!client_.inRoom()) return;
    for (const NetObject& o : objects_) {
        if (o.owner != client_.self()) continue;
        SceneObject* object = world_.resolve(o.handle);
        NetworkView* view = object ? object->getComponent<NetworkView>() : nullptr;
        // The object or its view is gone; the entry itself stays in objects_ until its owner
        // leaves or the room ends.
        if (!view) continue;
        updateScratch_.clear();
        SerializationStream out = SerializationStream::writer(updateScratch_);
        forEachObserver(*object, [&](StreamObserver& observer) { observer.onSerializeNetworkView(out); });
        // An object whose observers wrote nothing costs no packet.
        if (out.written() > 0) client_.sendStream(o.id, updateScratch_, view->reliable());
    }
}

// With everyone set, owner is ignored; callers then pass 0, which is never a player.
void RoomSystem::destroyObjects(PlayerId owner, bool everyone) {
    std::erase_if(objects_, [&](const NetObject& o) {
        if (!everyone && o.owner != owner) return false;
        if (SceneObject* object = world_.resolve(o.handle); object && !object->destroyPending()) object->destroy();
        return true;
    });
}

SceneObject* RoomSystem::objectOf(PlayerId owner, uint32_t objectId) const {
    NetworkView* view = viewOf(owner, objectId);
    return view ? &view->object() : nullptr;
}

// Null covers three cases: no such entry, an object already destroyed, or one that lost its view.
NetworkView* RoomSystem::viewOf(PlayerId owner, uint32_t id) const {
    for (const NetObject& o : objects_) {
        if (o.owner != owner || o.id != id) continue;
        SceneObject* object = world_.resolve(o.handle);
        return object ? object->getComponent<NetworkView>() : nullptr;
    }
    return nullptr;
}

}  // namespace engine
