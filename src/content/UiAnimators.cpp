/*
 * Reads the camera shots and the UI animators from JSON files in the content's "ui" folder.
 * LoadCameraShots starts from built-in values and replaces only what the file gives in usable
 * form, so its caller gets a complete set even without a file. Both loaders take the root object
 * from ReadJson and build animators through Controller, where a null pointer means that there is
 * none to use.
 */
#include "content/UiAnimators.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"

namespace content {
namespace {
std::filesystem::path UiFolder() { return std::filesystem::path(QUINDLE_CONTENT_DIR) / "ui"; }

// The last argument of parse turns exceptions off: malformed text becomes a discarded value and
// shares one error path with an unopened file and a root that is not an object.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) j = nlohmann::json::value_t::discarded;
    if (j.is_discarded() || !j.is_object()) {
        engine::logError("{}: missing or not a JSON object", file.string());
        return std::nullopt;
    }
    return j;
}

std::shared_ptr<const engine::AnimatorController> Controller(const nlohmann::json& j, const std::string& source) {
    std::optional<engine::AnimatorController> c = engine::AnimatorController::fromJson(j, source);
    return c ? std::make_shared<const engine::AnimatorController>(std::move(*c)) : nullptr;
}

// A missing key falls back silently, a malformed one with a warning. The vector is taken whole or
// not at all: [1, 2] gives the fallback, never a mix.
engine::Vec3 ReadVec3(const nlohmann::json& j, const char* key, engine::Vec3 fallback, const std::string& source) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
        engine::logWarn("{}: '{}' is not three numbers; using the built-in shot", source, key);
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
// Unlike ReadVec3, a value of the wrong type falls back without a warning.
float ReadFloat(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

CurveSettings ReadCurve(const nlohmann::json& j) {
    CurveSettings c;
    c.bendX = ReadFloat(j, "bendX", c.bendX);
    c.bendY = ReadFloat(j, "bendY", c.bendY);
    c.biasX = ReadFloat(j, "biasX", c.biasX);
    c.biasY = ReadFloat(j, "biasY", c.biasY);
    return c;
}
// The frame is accepted or refused as a whole: a margin of 0.5 also discards a good height in the
// same section. `f` keeps the built-in values for that case.
HeroFrame ReadFrame(const nlohmann::json& j, const std::string& source) {
    HeroFrame f;
    HeroFrame read{ReadFloat(j, "height", f.height), ReadFloat(j, "width", f.width), ReadFloat(j, "margin", f.margin),
                   ReadFloat(j, "marginTop", f.marginTop), ReadFloat(j, "depth", f.depth)};
    auto margin = [](float m) { return m >= 0 && m < 0.5f; };
    if (read.height <= 0 || read.width <= 0 || read.depth <= 0 || !margin(read.margin) || !margin(read.marginTop)) {
        engine::logWarn("{}: 'frame' needs a positive height, width and depth and margins from 0 to 0.5; using the built-in frame",
                        source);
        return f;
    }
    return read;
}
}  // namespace

CameraShots LoadCameraShots() {
    CameraShots shots;
    const std::filesystem::path file = UiFolder() / "camera.json";
    std::optional<nlohmann::json> j = ReadJson(file);
    if (!j) return shots;
    const std::string source = file.string();
    if (auto run = j->find("runShot"); run != j->end() && run->is_object()) {
        shots.runPosition = ReadVec3(*run, "position", shots.runPosition, source);
        shots.runAngles = ReadVec3(*run, "angles", shots.runAngles, source);
        // A follow time of 0 or less is ignored and the built-in one stays.
        if (auto t = run->find("timeFollow"); t != run->end() && t->is_number() && t->get<float>() > 0)
            shots.timeFollow = t->get<float>();
    }
    if (auto c = j->find("curvedWorld"); c != j->end() && c->is_object()) shots.curve = ReadCurve(*c);
    if (auto f = j->find("frame"); f != j->end() && f->is_object()) shots.frame = ReadFrame(*f, source);
    // No type check here, as fromJson judges the value. A section it refuses sets the animator to
    // null, whereas the other sections keep their built-in values.
    if (auto a = j->find("animator"); a != j->end()) shots.animator = Controller(*a, source);
    return shots;
}

std::shared_ptr<const engine::AnimatorController> LoadUiAnimator(std::string_view fileName) {
    const std::filesystem::path file = UiFolder() / fileName;
    std::optional<nlohmann::json> j = ReadJson(file);
    return j ? Controller(*j, file.string()) : nullptr;
}

}  // namespace content
