#pragma once
// Keys of a desktop keyboard and buttons of a game controller turned into the
// commands of a touch game, so that it can be played without a touch screen:
//   Escape, pad B             Back (the system back key)
//   Left / A, Right / D       SwipeLeft, SwipeRight (and the d-pad's left and right)
//   Up / W / Space, pad A     SwipeUp (jump; and the d-pad's up)
//   Down / S                  SwipeDown (and the d-pad's down)
//   H, pad X                  DoubleTap (rides the hoverboard)
//   P, pad Start              Pause
// Bindings can be changed. Subscribers are asked newest first and the first
// that handles a command consumes it (an open dialog takes Back before the
// page below it). A subscriber tied to an object is asked only while that
// object is active, and is dropped when it is destroyed.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Handle.h"

namespace engine {

class World;
class SceneObject;

enum class KeyCommand { None, Back, SwipeLeft, SwipeRight, SwipeUp, SwipeDown, DoubleTap, Pause };

class KeyCommands {
public:
    using Handler = std::function<bool(KeyCommand)>;  // true: handled, stop asking

    KeyCommands();
    void bind(Key key, KeyCommand command) { bindings_[static_cast<size_t>(key)] = command; }
    KeyCommand commandFor(Key key) const { return bindings_[static_cast<size_t>(key)]; }
    void bind(PadButton button, KeyCommand command) { padBindings_[static_cast<size_t>(button)] = command; }
    KeyCommand commandFor(PadButton button) const { return padBindings_[static_cast<size_t>(button)]; }

    // The id unsubscribes. A subscriber without an owner must unsubscribe
    // before whatever its handler uses goes away.
    uint64_t subscribe(Handler handler);
    uint64_t subscribe(const SceneObject& owner, Handler handler);
    void unsubscribe(uint64_t id);
    // Runs the key's or button's command through the subscribers; false when nobody handled it.
    bool dispatch(Key key, const World& world) { return dispatch(commandFor(key), world); }
    bool dispatch(PadButton button, const World& world) { return dispatch(commandFor(button), world); }
    bool dispatch(KeyCommand command, const World& world);

private:
    struct Subscriber {
        uint64_t id;
        Handler handler;
        Handle owner;  // none: always asked
    };
    std::array<KeyCommand, static_cast<size_t>(Key::Count)> bindings_{};
    std::array<KeyCommand, static_cast<size_t>(PadButton::Count)> padBindings_{};
    std::vector<Subscriber> subscribers_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
