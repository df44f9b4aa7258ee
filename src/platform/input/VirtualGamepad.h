#pragma once
// A game controller that exists only inside this process (SDL's virtual
// joystick), for scripts and tests. It is plugged in as a real one is, and its
// buttons and stick reach the game by the same path: Gamepads opens it on its
// plugged event and turns its changes into Input's events.
#include <memory>

#include "platform/input/Input.h"

struct _SDL_Joystick;

namespace engine {

class VirtualGamepad {
public:
    // Plugs it in; nullptr (logged) when SDL has no virtual joysticks.
    static std::unique_ptr<VirtualGamepad> plugIn();
    ~VirtualGamepad();  // unplugs it
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Takes effect at the next SDL event poll.
    void setButton(PadButton button, bool down);
    // -1 (left, down) to 1 (right, up).
    void setLeftStick(float x, float y);

private:
    explicit VirtualGamepad(_SDL_Joystick* joystick) : joystick_(joystick) {}

    _SDL_Joystick* joystick_;
};

}  // namespace engine
