/*
 * Attaches a virtual joystick to SDL and feeds it button and axis values, which SDL then reports
 * as controller events. Each successful start of the subsystem is matched by one quit, on plugIn's
 * failure path or in the destructor.
 */
#include "platform/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {
// 1.0 becomes 32767 and -1.0 becomes -32767; the clamp keeps larger input from overflowing 16
// bits.
Sint16 axisValue(float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX); }
}  // namespace

std::unique_ptr<VirtualGamepad> VirtualGamepad::plugIn() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarn("virtual gamepad: SDL's game controller support does not start ({})", SDL_GetError());
        return nullptr;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Buttons 0 to 14, the ones PadButton lists after Unknown.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.name = "Virtual gamepad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!joystick) {
        logWarn("virtual gamepad: not plugged in ({})", SDL_GetError());
        // Attached but not opened: without this the device could stay in SDL's list.
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    return std::unique_ptr<VirtualGamepad>(new VirtualGamepad(joystick));
}

VirtualGamepad::~VirtualGamepad() {
    // Device indices shift as other controllers come and go; the instance id does not.
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualGamepad::setButton(PadButton button, bool down) {
    int b = static_cast<int>(button) - 1;  // SDL's order, after Unknown
    if (b < 0) return;
    SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamepad::setLeftStick(float x, float y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, axisValue(x));
    // SDL's vertical axis grows downwards while y grows upwards here, so 1 is sent as -32767.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, axisValue(-y));
}

}  // namespace engine
