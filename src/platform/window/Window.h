#pragma once
// The desktop window with its OpenGL 3.3 core context, over SDL2. It turns
// SDL events into Input events (pointer in pixels with the origin at the
// bottom left, keys, typed text, focus loss, game controllers) and handles
// F11 and closing itself.
// A hidden window (or SDL's offscreen video driver) renders the same frames
// for screenshots where no one looks.
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Picture.h"
#include "platform/window/WindowState.h"

struct SDL_Window;

namespace engine {

class Input;
class Gamepads;

struct WindowOptions {
    std::string title = "Window";
    int width = 480;
    int height = 800;
    bool visible = true;     // false: nothing appears on screen (offscreen runs)
    bool resizable = true;
    std::optional<int> x, y;  // none, or a place on no display: centred
    bool fullscreen = false;
    bool gamepads = false;    // open every game controller, now and when plugged in later
    // How the desktop knows the window: its icon and the name of its desktop entry.
    const Picture* icon = nullptr;
    std::string desktopId;
};

class Window {
public:
    // nullptr (with one log line saying why) when no window or GL context can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves the pending SDL events into `input`; false once the window was closed.
    bool pumpEvents(Input& input);
    void swap();
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    bool visible() const { return visible_; }
    bool minimized() const;
    // Sleeps until an event arrives or `milliseconds` pass, taking none.
    void waitForEvent(int milliseconds);
    // What to open with next time: the windowed size and place (kept while
    // fullscreen) and whether it is fullscreen.
    WindowState state() const;
    // Size of the drawable area in pixels (it differs from the window size on high-DPI screens).
    Vec2 drawableSize() const;

private:
    Window(SDL_Window* window, void* context, bool visible);
    void handleKey(const void* sdlEvent, Input& input);
    // Neither fullscreen, maximised nor minimised: its size and place are the player's own.
    bool inNormalState() const;
    WindowState currentGeometry() const;

    SDL_Window* window_;
    void* context_;
    bool visible_;
    bool fullscreen_ = false;
    bool closed_ = false;
    WindowState windowed_;  // the last normal-state geometry, to come back to
    std::unique_ptr<Gamepads> gamepads_;
};

}  // namespace engine
