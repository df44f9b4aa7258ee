#pragma once
// The desktop window with its OpenGL 3.3 core context, over SDL2. It turns
// SDL events into Input events (pointer in pixels with the origin at the
// bottom left, keys, typed text) and handles F11 and closing itself.
// A hidden window (or SDL's offscreen video driver) renders the same frames
// for screenshots where no one looks.
#include <memory>
#include <string>

#include "platform/math/Vec.h"

struct SDL_Window;

namespace engine {

class Input;

struct WindowOptions {
    std::string title = "Window";
    int width = 480;
    int height = 800;
    bool visible = true;     // false: nothing appears on screen (offscreen runs)
    bool resizable = true;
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
    // Size of the drawable area in pixels (it differs from the window size on high-DPI screens).
    Vec2 drawableSize() const;

private:
    Window(SDL_Window* window, void* context, bool visible) : window_(window), context_(context), visible_(visible) {}
    void handleKey(const void* sdlEvent, Input& input);

    SDL_Window* window_;
    void* context_;
    bool visible_;
    bool fullscreen_ = false;
    bool closed_ = false;
};

}  // namespace engine
