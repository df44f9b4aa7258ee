/*
 * Translates between key or pad button names and their enumerators, and turns queued events into
 * the state that a frame reads. Name lookups ignore case and fall back to Unknown. Between two
 * calls of beginFrame the pushes only gather in the queue; the call then replays them in order, so
 * pressed and released flags describe that one frame while held flags and positions carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
struct KeyNameEntry {
    Key key;
    std::string_view name;
};
constexpr std::array<KeyNameEntry, 14> kSpecialKeys{{
    {Key::Escape, "escape"}, {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"},
    {Key::Down, "down"}, {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Backspace, "backspace"},
    {Key::Tab, "tab"}, {Key::Delete, "delete"}, {Key::Home, "home"}, {Key::End, "end"},
    {Key::F11, "f11"}, {Key::Unknown, "unknown"},
}};
// Indexed by PadButton's value, so the order must follow the enum. The size comes from Count, and
// a name left out at the end would compile as an empty string.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadButtonNames{
    "unknown", "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder",
    "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
// A position in these two strings is the offset from Key::A or Key::Num0, which needs both runs of
// enumerators to stay contiguous.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    // Taking the character as unsigned char keeps bytes above 127 from reaching std::tolower as
    // negative values, which it does not accept.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}
}  // namespace

Key keyFromName(std::string_view name) {
    const std::string lower = lowerCase(name);
    for (const auto& e : kSpecialKeys)
        if (e.name == lower) return e.key;
    if (lower == "back" || lower == "esc") return Key::Escape;
    if (lower == "return") return Key::Enter;
    if (lower.size() == 1) {
        // "c" is found at 2 and gives Key::A + 2, which is Key::C.
        if (auto p = kLetters.find(lower[0]); p != std::string_view::npos)
            return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(p));
        if (auto p = kDigits.find(lower[0]); p != std::string_view::npos)
            return static_cast<Key>(static_cast<int>(Key::Num0) + static_cast<int>(p));
    }
    return Key::Unknown;
}

std::string_view keyName(Key k) {
    for (const auto& e : kSpecialKeys)
        if (e.key == k) return e.name;
    int i = static_cast<int>(k);
    if (i >= static_cast<int>(Key::A) && i <= static_cast<int>(Key::Z)) return kLetters.substr(i - static_cast<int>(Key::A), 1);
    if (i >= static_cast<int>(Key::Num0) && i <= static_cast<int>(Key::Num9))
        return kDigits.substr(i - static_cast<int>(Key::Num0), 1);
    return "unknown";
}

PadButton padButtonFromName(std::string_view name) {
    const std::string lower = lowerCase(name);
    for (size_t i = 1; i < kPadButtonNames.size(); ++i)
        if (kPadButtonNames[i] == lower) return static_cast<PadButton>(i);
    return PadButton::Unknown;
}

std::string_view padButtonName(PadButton b) {
    auto i = static_cast<size_t>(b);
    return i < kPadButtonNames.size() ? kPadButtonNames[i] : kPadButtonNames[0];
}

void Input::beginFrame() {
    // The swap hands over the gathered events and lets both vectors keep their storage for reuse;
    // whatever is pushed from here on waits for the next frame.
    frame_.swap(queue_);
    queue_.clear();
    pointerPressed_ = pointerReleased_ = focusLost_ = false;
    std::fill(std::begin(keyPressed_), std::end(keyPressed_), false);
    std::fill(std::begin(keyReleased_), std::end(keyReleased_), false);
    text_.clear();
    for (const InputEvent& e : frame_) {
        int k = static_cast<int>(e.key);
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                pointerPressed_ = pointerHeld_ = true;
                pointerPosition_ = pressPosition_ = e.position;
                break;
            case InputEvent::Type::PointerMove: pointerPosition_ = e.position; break;
            case InputEvent::Type::PointerUp:
                pointerReleased_ = true;
                pointerHeld_ = false;
                pointerPosition_ = e.position;
                break;
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown for a key still held is not a new press. A down and an up in
                // the same frame set both pressed and released and leave held false.
                if (!keyHeld_[k]) keyPressed_[k] = true;
                keyHeld_[k] = true;
                break;
            case InputEvent::Type::KeyUp:
                keyReleased_[k] = true;
                keyHeld_[k] = false;
                break;
            case InputEvent::Type::Text: text_ += e.text; break;
            case InputEvent::Type::FocusLost: focusLost_ = true; break;
            case InputEvent::Type::PadDown: case InputEvent::Type::PadUp: break;  // routed as commands by the UI
        }
    }
}

}  // namespace engine
