/*
 * Reads the hero's tuning in two stages. ReadHeroTuning checks the file and takes gravity from it,
 * but keeps the parsed content instead of copying the other numbers. ApplyHeroTuning later walks a
 * table of names and member pointers and writes those numbers into a given controller.
 * LoadedHeroTuning holds the one shared result for the game's own file.
 */
#include "hero/HeroTuning.h"

#include <fmt/format.h>

#include "hero/HeroController.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace content {
namespace {

struct Field {
    const char* name;
    float HeroController::*member;
    float min;  // smaller values are refused
};
// The minimum itself is accepted, so a small value above zero stands in for "must be positive". A
// jumpNormalHeight of 0 passes, while a speedJumpNormal of 0 is refused.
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

}  // namespace

HeroTuning ReadHeroTuning(const std::filesystem::path& file) {
    HeroTuning tuning;
    std::shared_ptr<const engine::ContentFile> read = engine::ContentFile::tryLoad(file, "using the template's built-in values");
    if (!read) return tuning;
    if (!read->root().isObject()) {
        read->root().warn("not a JSON object; using the template's built-in values");
        return tuning;
    }
    const float gravity = engine::readNumber(read->root(), "gravity", tuning.gravity, -1000);
    // Gravity has to be negative: -25 is taken, while 0 or 9.8 is logged and the built-in -40
    // stays.
    if (gravity < 0)
        tuning.gravity = gravity;
    else
        read->root().child("gravity").warn(fmt::format("gravity {} must pull down (below 0); using {}", gravity, tuning.gravity));
    // Set last, so the early returns above leave it null, which ApplyHeroTuning takes as nothing
    // to apply.
    tuning.fields = std::move(read);
    return tuning;
}

const HeroTuning& LoadedHeroTuning() {
    // Read on the first call and kept until the program ends; later edits to the file have no
    // effect on a running game.
    static const HeroTuning tuning = ReadHeroTuning(engine::contentPath("hero/tuning.json"));
    return tuning;
}

void ApplyHeroTuning(const HeroTuning& tuning, HeroController& hero) {
    if (!tuning.fields) return;
    // The hero's current value is the fallback, so a name missing from the file leaves that field
    // untouched.
    for (const Field& f : kFields) hero.*f.member = engine::readNumber(tuning.fields->root(), f.name, hero.*f.member, f.min);
}

}  // namespace content
