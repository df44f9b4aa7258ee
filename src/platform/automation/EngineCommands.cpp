/*
 * Fills the command table with the engine's own script commands. A handler first checks its
 * arguments and ends the script through usageError when they are wrong. Input commands then push
 * events into the world's input queue and advance frames so that the world runs with them. Pointer
 * gestures are all built from one helper that takes reference coordinates, sends a single event
 * and runs a single frame, so a gesture lasts as many frames as it has events.
 */
#include "platform/automation/EngineCommands.h"

#include <algorithm>

#include "platform/automation/Automation.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {
constexpr Vec2 kCentre{240, 400};
// Longer than any swipe threshold (at most 60 reference pixels), well inside the screen.
constexpr float kSwipeLength = 150;

// `seconds` is written only on success; negative numbers are refused.
bool parseSeconds(std::string_view text, double& seconds) {
    float f = 0;
    if (!parseTextFloat(text, f) || f < 0) return false;
    seconds = f;
    return true;
}

bool parsePoint(const ScriptLine& line, Vec2& p) {
    return line.argCount() == 2 && parseTextFloat(line.arg(0), p.x) && parseTextFloat(line.arg(1), p.y);
}

// Each pointer or key event gets a frame of its own, so handlers see them apart.
void pointer(Automation& a, InputEvent::Type type, Vec2 reference) {
    // The input queue takes screen pixels, while scripts and the helpers here use reference space.
    Vec2 p = a.toScreen(reference);
    Input& in = a.world().input();
    if (type == InputEvent::Type::PointerDown) in.pushPointerDown(p);
    else if (type == InputEvent::Type::PointerMove) in.pushPointerMove(p);
    else in.pushPointerUp(p);
    a.advanceFrames(1);
}

void tap(Automation& a, Vec2 reference) {
    pointer(a, InputEvent::Type::PointerDown, reference);
    pointer(a, InputEvent::Type::PointerUp, reference);
}

// The visible centre of the topmost active UI element of that name, laid out
// as the UI lays it out this frame (reference space).
std::optional<Vec2> uiCentre(Automation& a, std::string_view name) {
    UiLayout layout;
    layout.build(a.world(), a.world().input().screenSize());
    const std::vector<UiElement>& elements = layout.elements();
    // Walks the list backwards to meet the topmost element first. One with no visible area is
    // passed over, so a lower element of the same name can still be found. Clipping moves the
    // target: a box spanning x 0 to 100, clipped to start at 60, is hit at 80 and not at its own
    // centre, 50.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->object->name() != name) continue;
        Rect visible = it->clipped ? intersection(it->screenRect, it->clip) : it->screenRect;
        if (visible.width > 0 && visible.height > 0) return a.toReference(visible.center());
    }
    return std::nullopt;
}

void swipe(Automation& a, const ScriptLine& line) {
    if (line.argCount() != 1) return a.usageError(line);
    std::string_view dir = line.arg(0);
    Vec2 d;
    if (dir == "left") d = {-1, 0};
    else if (dir == "right") d = {1, 0};
    else if (dir == "up") d = {0, 1};
    else if (dir == "down") d = {0, -1};
    else return a.usageError(line);
    // The y axis points up, so "up" adds to y. A swipe to the right goes from x 240 through 315 to
    // 390, where the pointer is also released; the four events take four frames.
    pointer(a, InputEvent::Type::PointerDown, kCentre);
    pointer(a, InputEvent::Type::PointerMove, kCentre + d * (kSwipeLength / 2));
    pointer(a, InputEvent::Type::PointerMove, kCentre + d * kSwipeLength);
    pointer(a, InputEvent::Type::PointerUp, kCentre + d * kSwipeLength);
}

void addPointerCommands(Automation& a) {
    auto pointAt = [](InputEvent::Type type) {
        // `type` is captured by value because the returned handler outlives this call.
        return [type](Automation& a, const ScriptLine& line) {
            Vec2 p;
            if (!parsePoint(line, p)) return a.usageError(line);
            pointer(a, type, p);
        };
    };
    a.addCommand("press", "press X Y", pointAt(InputEvent::Type::PointerDown));
    a.addCommand("move", "move X Y", pointAt(InputEvent::Type::PointerMove));
    a.addCommand("release", "release", [](Automation& a, const ScriptLine& line) {
        if (line.argCount() != 0) return a.usageError(line);
        // The pointer goes up where it last was. That position is in screen pixels, so it is
        // turned into reference space for the helper, which converts it back.
        pointer(a, InputEvent::Type::PointerUp, a.toReference(a.world().input().pointerPosition()));
    });
    a.addCommand("tap", "tap X Y", [](Automation& a, const ScriptLine& line) {
        Vec2 p;
        if (!parsePoint(line, p)) return a.usageError(line);
        tap(a, p);
    });
    a.addCommand("double-tap", "double-tap", [](Automation& a, const ScriptLine& line) {
        if (line.argCount() != 0) return a.usageError(line);
        // Four events in four frames: the second press comes two frames after the first, about 33
        // ms at 60 fps.
        tap(a, kCentre);
        tap(a, kCentre);
    });
    a.addCommand("swipe", "swipe left|right|up|down", swipe);
    a.addCommand("click", "click NAME", [](Automation& a, const ScriptLine& line) {
        if (line.argCount() != 1) return a.usageError(line);
        // The element is looked up once, without waiting for it to appear. Not finding it counts
        // as a failed expectation, not as a script error, so the exit code is 3.
        std::optional<Vec2> centre = uiCentre(a, line.arg(0));
        if (!centre)
            return a.fail(Automation::kExitExpectationFailed,
                          "line " + std::to_string(line.number) + ": no active UI object named '" +
                              std::string(line.arg(0)) + "'");
        tap(a, *centre);
    });
}
}  // namespace

void addEngineCommands(Automation& a) {
    a.addCommand("wait", "wait SECONDS", [](Automation& a, const ScriptLine& line) {
        double s = 0;
        if (line.argCount() != 1 || !parseSeconds(line.arg(0), s)) return a.usageError(line);
        // Time is rounded to whole frames: at 60 fps, 0.5 s runs 30 frames and 0.001 s runs none.
        a.advanceSeconds(s);
    });
    addPointerCommands(a);
    a.addCommand("key", "key NAME (escape, left, right, up, down, space, enter, a-z, 0-9, ...)",
                 [](Automation& a, const ScriptLine& line) {
                     // A wrong argument count is folded into Key::Unknown, so both mistakes give
                     // the same usage message.
                     Key k = line.argCount() == 1 ? keyFromName(line.arg(0)) : Key::Unknown;
                     if (k == Key::Unknown) return a.usageError(line);
                     a.world().input().pushKeyDown(k);
                     // Down and up get a frame each, so the key is held for one whole frame before
                     // its release is queued.
                     a.advanceFrames(1);
                     a.world().input().pushKeyUp(k);
                     a.advanceFrames(1);
                 });
    addGamepadCommand(a);
    a.addCommand("focus-lost", "focus-lost", [](Automation& a, const ScriptLine& line) {
        if (line.argCount() != 0) return a.usageError(line);
        a.world().input().pushFocusLost();
        a.advanceFrames(1);
    });
    a.addCommand("dump", "dump", [](Automation& a, const ScriptLine& line) {
        if (line.argCount() != 0) return a.usageError(line);
        a.dump();
    });
    a.addCommand("screenshot", "screenshot FILE", [](Automation& a, const ScriptLine& line) {
        // More than one word is accepted because rest(0) joins them as written, which allows a
        // file name with spaces.
        if (line.argCount() < 1) return a.usageError(line);
        a.screenshot(std::string(line.rest(0)));
    });
    // No frame is advanced here; the script loop sees the flag before reading another line, and
    // the exit code is left as it is.
    a.addCommand("quit", "quit", [](Automation& a, const ScriptLine&) { a.quit(); });
}

}  // namespace engine
