/*
 * Reads and writes a window's geometry as a flat JSON object. Loading starts from the caller's
 * defaults and replaces only the fields that pass their checks, so one bad value does not cost the
 * others. Saving leaves out the position unless both coordinates are set, and loading takes such a
 * file without a warning.
 */
#include "platform/window/WindowState.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {
constexpr size_t kMaxFileBytes = 64 * 1024;
// Far beyond any desktop, short of overflowing a position plus a size.
constexpr int kMaxCoordinate = 1 << 20;

using Json = nlohmann::json;

// An absent key gives none silently; a present but unusable one is logged first. The range is
// tested as long long before narrowing: 4294967776 would otherwise become a plausible 480 in a
// 32-bit int. A value written as 480.0 is refused too, since the parser stores it as a float.
std::optional<int> readInt(const Json& doc, const char* key, int low, int high, const std::filesystem::path& file) {
    if (!doc.contains(key)) return std::nullopt;
    const Json& v = doc[key];
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high) {
        logWarn("window state {}: '{}' must be a whole number from {} to {}; using the default", file.string(), key, low,
                high);
        return std::nullopt;
    }
    return static_cast<int>(v.get<long long>());
}
}  // namespace

WindowState loadWindowState(const std::filesystem::path& file, const WindowState& defaults) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return defaults;
    std::string why;
    std::optional<std::string> text = readRegularFile(file, kMaxFileBytes, &why);
    // With exceptions off, malformed text yields a discarded value and an unreadable file a null
    // one. Neither is an object, so one test catches both.
    Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    if (!doc.is_object()) {
        logWarn("window state {}: {}; opening the window at its default size", file.string(),
                text ? "not a JSON object" : why);
        return defaults;
    }
    WindowState s = defaults;
    s.width = readInt(doc, "width", WindowState::kMinSide, WindowState::kMaxSide, file).value_or(defaults.width);
    s.height = readInt(doc, "height", WindowState::kMinSide, WindowState::kMaxSide, file).value_or(defaults.height);
    // If either coordinate is missing or rejected, the pair from the defaults stays whole.
    std::optional<int> x = readInt(doc, "x", -kMaxCoordinate, kMaxCoordinate, file);
    std::optional<int> y = readInt(doc, "y", -kMaxCoordinate, kMaxCoordinate, file);
    // A place needs both numbers; half of one is no place at all.
    if (x && y) s.x = x, s.y = y;
    if (doc.contains("fullscreen")) {
        if (doc["fullscreen"].is_boolean()) s.fullscreen = doc["fullscreen"].get<bool>();
        else logWarn("window state {}: 'fullscreen' must be true or false; using the default", file.string());
    }
    return s;
}

bool saveWindowState(const std::filesystem::path& file, const WindowState& state) {
    Json doc = {{"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    if (state.x && state.y) doc["x"] = *state.x, doc["y"] = *state.y;
    std::string why;
    if (writeFileAtomically(file, doc.dump(2) + "\n", &why)) return true;
    logWarn("window state {} not saved: {}", file.string(), why);
    return false;
}

}  // namespace engine
