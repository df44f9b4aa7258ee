/*
 * Looks up a key or button in the binding tables and offers the resulting command to subscribers
 * until one returns true. Dispatch first drops subscribers whose owner no longer resolves, then
 * lists the ids and finds each one again just before calling it. A removal made by a handler
 * therefore counts at once, while a new subscriber waits for the next command.
 */
#include "platform/input/KeyCommands.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace engine {

// Both tables start out as None, so a key or button left unbound here reaches no subscriber.
KeyCommands::KeyCommands() {
    bind(Key::Escape, KeyCommand::Back);
    for (Key k : {Key::Left, Key::A}) bind(k, KeyCommand::SwipeLeft);
    for (Key k : {Key::Right, Key::D}) bind(k, KeyCommand::SwipeRight);
    for (Key k : {Key::Up, Key::W, Key::Space}) bind(k, KeyCommand::SwipeUp);
    for (Key k : {Key::Down, Key::S}) bind(k, KeyCommand::SwipeDown);
    bind(Key::H, KeyCommand::DoubleTap);
    bind(Key::P, KeyCommand::Pause);
    bind(PadButton::B, KeyCommand::Back);
    bind(PadButton::DpadLeft, KeyCommand::SwipeLeft);
    bind(PadButton::DpadRight, KeyCommand::SwipeRight);
    for (PadButton b : {PadButton::DpadUp, PadButton::A}) bind(b, KeyCommand::SwipeUp);
    bind(PadButton::DpadDown, KeyCommand::SwipeDown);
    bind(PadButton::X, KeyCommand::DoubleTap);
    bind(PadButton::Start, KeyCommand::Pause);
}

uint64_t KeyCommands::subscribe(Handler handler) {
    subscribers_.push_back({nextId_, std::move(handler), {}});
    return nextId_++;
}

uint64_t KeyCommands::subscribe(const SceneObject& owner, Handler handler) {
    subscribers_.push_back({nextId_, std::move(handler), owner.handle()});
    return nextId_++;
}

void KeyCommands::unsubscribe(uint64_t id) {
    std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
}

bool KeyCommands::dispatch(KeyCommand command, const World& world) {
    if (command == KeyCommand::None) return false;
    std::erase_if(subscribers_, [&world](const Subscriber& s) { return s.owner && !world.resolve(s.owner); });
    // A handler may subscribe or unsubscribe: walk the ids, not the vector.
    std::vector<uint64_t> order;
    order.reserve(subscribers_.size());
    for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it) order.push_back(it->id);
    for (uint64_t id : order) {
        auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
        // A handler called earlier in this round removed it.
        if (it == subscribers_.end()) continue;
        if (it->owner && !world.resolve(it->owner)->activeInHierarchy()) continue;
        // Called through a copy, since the handler may remove its own entry or make the vector
        // reallocate while it runs.
        Handler h = it->handler;
        if (h(command)) return true;
    }
    return false;
}

}  // namespace engine
