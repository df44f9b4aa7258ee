#pragma once
// The window's size, place and fullscreen flag, kept across starts in a small
// JSON file. A damaged file, or a value out of range, is logged and that part
// takes its default; nothing here throws.
#include <filesystem>
#include <optional>

namespace engine {

struct WindowState {
    static constexpr int kMinSide = 120, kMaxSide = 16384;

    int width = 480, height = 800;  // the windowed size, also while fullscreen
    std::optional<int> x, y;        // the windowed position; none: centred
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;
};

// A missing file gives `defaults` without a word.
WindowState loadWindowState(const std::filesystem::path& file, const WindowState& defaults);
// Written atomically; false (logged) when it cannot be.
bool saveWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace engine
