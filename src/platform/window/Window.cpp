/*
 * Opens an SDL window with an OpenGL 3.3 core context and feeds its events to the engine's input.
 * Opening goes in a fixed order: hints, video start, GL attributes, window, context; a failure
 * undoes the steps already taken and returns nullptr. Each pump converts mouse positions from
 * window units to pixels with the origin at the bottom left. The last geometry seen in the normal
 * state is remembered in windowed_, so the state reported while fullscreen, maximized or minimized
 * still describes the ordinary window.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"

namespace engine {
namespace {
Key translateKey(SDL_Keycode k) {
    // Relies on the letters, and below them the digits, being consecutive in Key: SDLK_c is two
    // past SDLK_a, so it becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        // The Back key doubles as Escape, and the keypad's Enter as the main one.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F11: return Key::F11;
        default: return Key::Unknown;
    }
}

// The leak checker runs after Mesa has unloaded its libraries, so their
// own exit-time allocations show up as leaks from an unknown module.
// Sanitizer builds keep them resident, which leaves those reachable.
void keepSoftwareGlDriverResident() {
#if defined(__SANITIZE_ADDRESS__)
    // The static initializer runs the loads once per process. The handles are dropped because
    // RTLD_NODELETE keeps the modules mapped anyway, and a module that is absent is simply passed
    // over.
    static const bool loaded = [] {
        for (const char* module : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                   "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(module, RTLD_LAZY | RTLD_NODELETE);
        return true;
    }();
    (void)loaded;
#endif
}

// A saved place counts while a good part of the window lands on a display:
// the monitor it was on may be gone.
bool onSomeDisplay(int x, int y, int w, int h) {
    // The overlap needs this many units each way, or the full side of a smaller window. On a
    // display starting at x 0, a 480 wide window at x -430 shows 50 and is refused; at -400 it
    // shows 80 and passes.
    constexpr int kVisibleEdge = 64;
    SDL_Rect window{x, y, w, h};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display, overlap;
        if (SDL_GetDisplayBounds(i, &display) != 0) continue;
        if (SDL_IntersectRect(&display, &window, &overlap) && overlap.w >= std::min(w, kVisibleEdge) &&
            overlap.h >= std::min(h, kVisibleEdge))
            return true;
    }
    return false;
}

// The window class (X11) and application id (Wayland) tie the window to its
// desktop entry; a value set in the environment wins.
void nameWindowClass(const std::string& desktopId) {
    if (desktopId.empty()) return;
    SDL_SetHintWithPriority("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), SDL_HINT_DEFAULT);
}

void setIcon(SDL_Window* window, const Picture& icon) {
    // The surface borrows the icon's pixels instead of copying them, so the picture must outlive
    // it. Rows are width * 4 bytes, four per pixel. SDL_SetWindowIcon makes its own copy, which is
    // why the surface can be freed right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Without an X or Wayland display, SDL's offscreen driver still gives a GL context.
void chooseVideoDriver(bool visible) {
    // A visible window, or a driver named in the environment, leaves the choice to SDL.
    if (visible || std::getenv("SDL_VIDEODRIVER")) return;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    keepSoftwareGlDriverResident();
    // Must come before SDL_InitSubSystem, which is where SDL reads the driver hint.
    chooseVideoDriver(options.visible);
    nameWindowClass(options.desktopId);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("window: SDL video does not start ({}); run with --headless where there is no display", SDL_GetError());
        return nullptr;
    }
    // SDL applies these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // With high DPI allowed, the drawable can have more pixels than the window has units;
    // pumpEvents scales pointer positions for that reason.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    int w = options.width > 0 ? options.width : 480, h = options.height > 0 ? options.height : 800;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // A position counts only when both coordinates are given; otherwise the window is centred.
    if (options.x && options.y) {
        if (onSomeDisplay(*options.x, *options.y, w, h)) x = *options.x, y = *options.y;
        else logInfo("window: {},{} lies on no display now; centring the window", *options.x, *options.y);
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!window) {
        logError("window: {}x{} window not created ({})", w, h, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (options.icon && !options.icon->empty()) setIcon(window, *options.icon);
    // Resizing stops where the 480x800 layout would no longer be legible (or at the size asked for, if smaller).
    SDL_SetWindowMinimumSize(window, std::min(w, 240), std::min(h, 400));
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        logError("window: no OpenGL 3.3 core context ({}); is Mesa (libgl1-mesa-dri) installed?", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The frame pacing is ours (the target frame rate), not the display's.
    SDL_GL_SetSwapInterval(0);
    // From here the Window owns both the SDL window and the context, and its destructor releases
    // them.
    std::unique_ptr<Window> opened(new Window(window, context, options.visible));
    // Recorded before a switch to fullscreen, so state() has a windowed size and place to fall
    // back on.
    opened->windowed_ = opened->currentGeometry();
    if (options.fullscreen) opened->toggleFullscreen();
    if (options.gamepads) opened->gamepads_ = Gamepads::open();
    logInfo("window: {}x{} at {},{}{} on SDL driver '{}'{}", w, h, opened->windowed_.x.value_or(0),
            opened->windowed_.y.value_or(0), opened->fullscreen_ ? ", fullscreen" : "", SDL_GetCurrentVideoDriver(),
            options.visible ? "" : " (hidden)");
    return opened;
}

Window::Window(SDL_Window* window, void* context, bool visible) : window_(window), context_(context), visible_(visible) {}

Window::~Window() {
    // Gamepads close while SDL video is still running, then the context goes before the window it
    // was made for. The last call balances the SDL_InitSubSystem in open().
    gamepads_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

bool Window::minimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

// Passing nullptr leaves the event in the queue, so the next pumpEvents still receives it. Returns
// after the given time even when nothing arrives.
void Window::waitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

// Only in this state do size and position describe the window a user would want restored.
bool Window::inNormalState() const {
    return !fullscreen_ && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED));
}

WindowState Window::currentGeometry() const {
    // Sizes here are in window units, as SDL_CreateWindow takes them, not in the pixels of
    // drawableSize().
    WindowState s;
    int x = 0, y = 0;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    SDL_GetWindowPosition(window_, &x, &y);
    s.x = x;
    s.y = y;
    return s;
}

WindowState Window::state() const {
    WindowState s = inNormalState() ? currentGeometry() : windowed_;
    s.fullscreen = fullscreen_;
    return s;
}

void Window::toggleFullscreen() {
    // Has to precede the flip below, because inNormalState() reads fullscreen_ and would refuse
    // afterwards.
    if (inNormalState()) windowed_ = currentGeometry();
    fullscreen_ = !fullscreen_;
    // The desktop kind of fullscreen keeps the display's current mode and stretches the window
    // over it; 0 returns to a window.
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarn("window: fullscreen switch failed ({}); staying windowed", SDL_GetError());
        fullscreen_ = false;
    }
}

void Window::handleKey(const void* sdlEvent, Input& input) {
    const auto& e = *static_cast<const SDL_KeyboardEvent*>(sdlEvent);
    Key key = translateKey(e.keysym.sym);
    // Repeats are dropped, so holding a key gives a single key down. Typed text is unaffected, as
    // it arrives through SDL_TEXTINPUT.
    if (key == Key::Unknown || e.repeat) return;
    if (e.type == SDL_KEYDOWN) {
        // The key is still passed on to the input after the switch.
        if (key == Key::F11) toggleFullscreen();
        input.pushKeyDown(key);
    } else {
        input.pushKeyUp(key);
    }
}

bool Window::pumpEvents(Input& input) {
    Vec2 drawable = drawableSize();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window side of 0 gets factor 1, which avoids dividing by zero.
    float sx = ww > 0 ? drawable.x / static_cast<float>(ww) : 1.0f, sy = wh > 0 ? drawable.y / static_cast<float>(wh) : 1.0f;
    // SDL counts y downwards from the top. With a 480x800 window and a 960x1600 drawable, the
    // mouse at 100,200 becomes 200,1200.
    auto pointer = [&](int x, int y) { return Vec2{static_cast<float>(x) * sx, drawable.y - static_cast<float>(y) * sy}; };
    // Set before the queue is read, so the events pushed below match the screen size the input
    // reports.
    input.setScreenSize(drawable);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Closing only sets a flag; the loop goes on and drains the remaining events.
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.pushFocusLost();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.pushPointerDown(pointer(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.pushPointerUp(pointer(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: input.pushPointerMove(pointer(e.motion.x, e.motion.y)); break;
            case SDL_KEYDOWN: case SDL_KEYUP: handleKey(&e.key, input); break;
            case SDL_TEXTINPUT: input.pushText(e.text.text); break;
            default:
                // Whatever is not handled above goes to the gamepads, if they were opened.
                if (gamepads_) gamepads_->handleEvent(e, input);
                break;
        }
    }
    // Refreshed after each drain, so that a later maximize, minimize or fullscreen leaves the last
    // ordinary geometry for state().
    if (inNormalState()) windowed_ = currentGeometry();
    return !closed_;
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// The leak checker also walks the thread-local blocks the GL libraries take
// through __tls_get_addr, and with Mesa's it sometimes reads a stale block and
// stops with a crash of its own at exit. Our code keeps nothing in dynamically
// loaded thread-local storage, so those blocks are not watched.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
