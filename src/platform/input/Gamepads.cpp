/*
 * Turns SDL's controller events into pad presses and releases queued on an Input. Events come in
 * through handleEvent, directly or from pump, and device events open and close the controllers
 * held in pads_. Button and stick events are matched to a pad by SDL's instance id, so one from a
 * controller that was not opened does nothing. Held stick directions are kept per controller, so
 * two sticks do not disturb each other.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {
// SDL's buttons in its own order, which PadButton follows after Unknown.
PadButton translateButton(uint8_t button) {
    // SDL numbers A as 0, so A becomes 1 here; a button past the d-pad, such as 15, gives 16,
    // which is Count, and becomes Unknown.
    int b = static_cast<int>(button) + 1;
    return b < static_cast<int>(PadButton::Count) ? static_cast<PadButton>(b) : PadButton::Unknown;
}

// Indexed by Direction, so the order must stay left, right, up, down.
constexpr PadButton kDirectionButton[] = {PadButton::DpadLeft, PadButton::DpadRight, PadButton::DpadUp,
                                          PadButton::DpadDown};
}  // namespace

std::unique_ptr<Gamepads> Gamepads::open(GamepadOptions options) {
    if (options.virtualOnly) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarn("gamepad: SDL's game controller support does not start ({}); keys and the mouse still play",
                SDL_GetError());
        return nullptr;
    }
    // Controllers already plugged in are announced as plugged events, like later ones.
    return std::unique_ptr<Gamepads>(new Gamepads(options));
}

Gamepads::~Gamepads() {
    // The controllers are closed while the subsystem they belong to is still running.
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepads::Pad* Gamepads::find(int32_t id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void Gamepads::plugged(int deviceIndex) {
    if (options_.virtualOnly && !SDL_JoystickIsVirtual(deviceIndex)) return;
    if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // announced twice
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        logWarn("gamepad: controller {} does not open ({})", deviceIndex, SDL_GetError());
        return;
    }
    // A device index can shift as controllers come and go, so the pad is stored under the instance
    // id that later events carry.
    int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    pads_.push_back({id, c});
    const char* name = SDL_GameControllerName(c);
    logInfo("gamepad: '{}' plugged in", name ? name : "unnamed controller");
}

void Gamepads::unplugged(int32_t id) {
    Pad* p = find(id);
    if (!p) return;
    SDL_GameControllerClose(p->controller);
    pads_.erase(pads_.begin() + (p - pads_.data()));
    logInfo("gamepad: a controller was unplugged; {} left", pads_.size());
}

void Gamepads::stickMoved(int32_t id, bool horizontal, int value, Input& input) {
    Pad* p = find(id);
    if (!p) return;
    // SDL's vertical axis grows downwards.
    Direction negative = horizontal ? kLeft : kUp, positive = horizontal ? kRight : kDown;
    // Both directions are checked on each motion, so a flick from 20000 to -20000 on the
    // horizontal axis presses left and then releases right. Between the two thresholds nothing
    // changes: 17000 presses right, 10000 keeps it held and 7999 releases it.
    for (Direction d : {negative, positive}) {
        int travel = d == negative ? -value : value;
        bool& held = p->stickHeld[d];
        if (!held && travel >= kStickPress) {
            held = true;
            input.pushPadDown(kDirectionButton[d]);
        } else if (held && travel < kStickRelease) {
            held = false;
            input.pushPadUp(kDirectionButton[d]);
        }
    }
}

void Gamepads::handleEvent(const SDL_Event& e, Input& input) {
    switch (e.type) {
        // For an added device SDL passes a device index in this field, for a removed one the
        // instance id.
        case SDL_CONTROLLERDEVICEADDED: plugged(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: unplugged(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: {
            PadButton b = translateButton(e.cbutton.button);
            if (b == PadButton::Unknown || !find(e.cbutton.which)) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) input.pushPadDown(b);
            else input.pushPadUp(b);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickMoved(e.caxis.which, e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX, e.caxis.value, input);
            break;
        default: break;
    }
}

void Gamepads::pump(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, input);
}

}  // namespace engine
