/*
 * Reads the hero's tuning from JSON in two stages, so that one parsed file can be applied to a
 * controller later. Gravity is checked while reading, because it belongs to the world and not to
 * the controller. The other values stay as JSON until ApplyHeroTuning walks a table of names,
 * members and lower limits. A refused value leaves what the target already holds, so the built-in
 * values must be set before the file's are applied.
 */
#include "content/HeroTuning.h"

#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "hero/HeroController.h"
#include "platform/core/Log.h"

namespace content {
namespace {

// The member pointer lets one loop set every field, so a new tunable value needs just a row in
// kFields.
struct Field {
    const char* name;
    float HeroController::*member;
    float min;  // smaller values are refused
};
// The limit itself is accepted, so a minimum of 0 would let 0 through; this small one refuses it
// for speeds, while heights may be 0.
constexpr float kPositive = 1e-3f;
const Field kFields[] = {
    {"moveLeftRight", &HeroController::moveLeftRight, kPositive},
    {"numSpeedAct", &HeroController::numSpeedAct, kPositive},
    {"speedMoveLeftRight", &HeroController::speedMoveLeftRight, kPositive},
    {"speedMoveBack", &HeroController::speedMoveBack, kPositive},
    {"jumpNormalHeight", &HeroController::jumpNormalHeight, 0},
    {"speedJumpNormal", &HeroController::speedJumpNormal, kPositive},
    {"jumpPowerHeight", &HeroController::jumpPowerHeight, 0},
    {"speedJumpPower", &HeroController::speedJumpPower, kPositive},
    {"jumpRocketHeight", &HeroController::jumpRocketHeight, 0},
    {"speedJumpRocket", &HeroController::speedJumpRocket, kPositive},
    {"jumpJumperHeight", &HeroController::jumpJumperHeight, 0},
    {"speedJumpJumper", &HeroController::speedJumpJumper, kPositive},
    {"jumpCableHeight", &HeroController::jumpCableHeight, 0},
    {"speedJumpCable", &HeroController::speedJumpCable, kPositive},
    {"jumpBonusHeight", &HeroController::jumpBonusHeight, 0},
    {"speedJumpBonus", &HeroController::speedJumpBonus, kPositive},
    {"balloonHeight", &HeroController::balloonHeight, 0},
    {"speedBalloonFly", &HeroController::speedBalloonFly, kPositive},
    {"numSpeedAni", &HeroController::numSpeedAni, kPositive},
};

std::optional<float> Number(const nlohmann::json& object, const char* name, float min) {
    auto it = object.find(name);
    if (it == object.end()) return std::nullopt;
    // The type is tested first because get<float>() throws on a string or an object.
    if (!it->is_number() || it->get<float>() < min) {
        engine::logWarn("hero tuning: '{}' is {}, not a number of at least {}; the template's value stays", name,
                        it->dump(), min);
        return std::nullopt;
    }
    return it->get<float>();
}

}  // namespace

HeroTuning ReadHeroTuning(const std::filesystem::path& file) {
    HeroTuning tuning;
    std::ifstream in(file);
    auto json = std::make_shared<nlohmann::json>();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    if (in.is_open()) *json = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || json->is_discarded() || !json->is_object()) {
        engine::logWarn("hero tuning: {} is missing or not a JSON object; using the template's built-in values",
                        file.string());
        return tuning;
    }
    // Two checks bound gravity: -1200 fails the minimum here, 5 passes it but fails the sign test,
    // and both leave -40.
    if (std::optional<float> g = Number(*json, "gravity", -1000)) {
        if (*g < 0) tuning.gravity = *g;
        else engine::logWarn("hero tuning: gravity {} must pull down (below 0); using {}", *g, tuning.gravity);
    }
    tuning.fields = std::move(json);
    return tuning;
}

const HeroTuning& LoadedHeroTuning() {
    // Read on the first call and kept for the life of the process, so later edits to the file are
    // not seen.
    static const HeroTuning tuning = ReadHeroTuning(std::filesystem::path(QUINDLE_CONTENT_DIR) / "hero" / "tuning.json");
    return tuning;
}

void ApplyHeroTuning(const HeroTuning& tuning, HeroController& hero) {
    if (!tuning.fields) return;
    for (const Field& f : kFields)
        if (std::optional<float> v = Number(*tuning.fields, f.name, f.min)) hero.*f.member = *v;
}

}  // namespace content
