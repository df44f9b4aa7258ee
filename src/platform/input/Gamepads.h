#pragma once
// Game controllers through SDL's game controller API. Every controller plugged
// in, at start or later, is opened; its buttons become Input's pad events and
// its left stick, pushed well over, presses the d-pad's direction (once per
// push: it must come back towards the middle before it presses again).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

struct GamepadOptions {
    // Scripted runs take only SDL's virtual controllers (see VirtualGamepad),
    // so a real pad on the machine cannot disturb them, and take them without
    // a focused window.
    bool virtualOnly = false;
};

class Gamepads {
public:
    // Stick travel (of 32767) that presses a direction, and that releases it again.
    static constexpr int kStickPress = 16000, kStickRelease = 8000;

    // nullptr (logged) when SDL's controller support does not start.
    static std::unique_ptr<Gamepads> open(GamepadOptions options = {});
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // For a loop that polls SDL itself (the window); other events are left alone.
    void handleEvent(const SDL_Event& e, Input& input);
    // For runs without a window: takes every pending SDL event.
    void pump(Input& input);
    size_t connected() const { return pads_.size(); }

private:
    enum Direction { kLeft, kRight, kUp, kDown, kDirections };
    struct Pad {
        int32_t id;
        _SDL_GameController* controller;
        std::array<bool, kDirections> stickHeld{};
    };

    explicit Gamepads(GamepadOptions options) : options_(options) {}
    void plugged(int deviceIndex);
    void unplugged(int32_t id);
    void stickMoved(int32_t id, bool horizontal, int value, Input& input);
    Pad* find(int32_t id);

    GamepadOptions options_;
    std::vector<Pad> pads_;
};

}  // namespace engine
