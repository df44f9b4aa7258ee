/*
 * Reads JSON files from the content folder "ui" into camera settings and shared animator
 * controllers. Both loaders go through ReadObject, which gives either a file whose root is an
 * object or null, so the code behind it can look up keys at once. The camera loader starts from
 * the defaults of CameraShots and overwrites only what reads well, so one bad section does not
 * spoil the others.
 */
#include "ui/UiAnimators.h"

#include <filesystem>
#include <optional>

#include "platform/anim/AnimatorController.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace content {
namespace {

using engine::ContentNode;

// The file's object; null (logged) when it is missing, broken or no object.
std::unique_ptr<engine::ContentFile> ReadObject(std::string_view fileName, std::string_view consequence) {
    std::unique_ptr<engine::ContentFile> file = engine::ContentFile::tryLoad(engine::contentPath("ui") / fileName, consequence);
    if (file && !file->root().isObject()) {
        file->root().warn(std::string("not a JSON object; ") + std::string(consequence));
        file.reset();
    }
    return file;
}

// An empty result of the parse becomes null, which is also what a missing file leads to, so
// callers have one case to handle.
std::shared_ptr<const engine::AnimatorController> Controller(const ContentNode& j) {
    std::optional<engine::AnimatorController> c = engine::AnimatorController::fromContent(j);
    return c ? std::make_shared<const engine::AnimatorController>(std::move(*c)) : nullptr;
}

engine::Vec3 ReadVec3(const ContentNode& j, const char* key, engine::Vec3 fallback) {
    std::optional<ContentNode> v = j.find(key);
    if (!v) return fallback;
    // The size is tested before the elements, so a short array is never indexed past its end. It
    // is all or nothing: [1, "a", 3] gives the whole fallback, not a mix.
    if (!v->isArray() || v->size() != 3 || !v->at(0).isNumber() || !v->at(1).isNumber() || !v->at(2).isNumber()) {
        v->warn(std::string("'") + key + "' is not three numbers; using the built-in shot");
        return fallback;
    }
    return {v->at(0).asNumber(), v->at(1).asNumber(), v->at(2).asNumber()};
}

CurveSettings ReadCurve(const ContentNode& j) {
    CurveSettings c;
    c.bendX = engine::readNumber(j, "bendX", c.bendX);
    c.bendY = engine::readNumber(j, "bendY", c.bendY);
    c.biasX = engine::readNumber(j, "biasX", c.biasX);
    c.biasY = engine::readNumber(j, "biasY", c.biasY);
    return c;
}

HeroFrame ReadFrame(const ContentNode& j) {
    HeroFrame f;
    HeroFrame read{engine::readNumber(j, "height", f.height), engine::readNumber(j, "width", f.width),
                   engine::readNumber(j, "margin", f.margin), engine::readNumber(j, "marginTop", f.marginTop),
                   engine::readNumber(j, "depth", f.depth)};
    auto margin = [](float m) { return m >= 0 && m < 0.5f; };
    // One bad value rejects the whole frame: height 4 with width 0 returns the built-in height 3
    // as well. A margin of 0 passes, 0.5 does not.
    if (read.height <= 0 || read.width <= 0 || read.depth <= 0 || !margin(read.margin) || !margin(read.marginTop)) {
        j.warn("'frame' needs a positive height, width and depth and margins from 0 to 0.5; using the built-in frame");
        return f;
    }
    return read;
}

}  // namespace

CameraShots LoadCameraShots() {
    CameraShots shots;
    std::unique_ptr<engine::ContentFile> file = ReadObject("camera.json", "the camera follows at once");
    if (!file) return shots;
    ContentNode j = file->root();
    if (std::optional<ContentNode> run = j.find("runShot"); run && run->isObject()) {
        shots.runPosition = ReadVec3(*run, "position", shots.runPosition);
        shots.runAngles = ReadVec3(*run, "angles", shots.runAngles);
        // A time of 0 or less is refused and the default of 0.25 stays.
        if (float t = engine::readNumber(*run, "timeFollow", shots.timeFollow, 0); t > 0) shots.timeFollow = t;
    }
    if (std::optional<ContentNode> c = j.find("curvedWorld"); c && c->isObject()) shots.curve = ReadCurve(*c);
    if (std::optional<ContentNode> f = j.find("frame"); f && f->isObject()) shots.frame = ReadFrame(*f);
    // No object check here, unlike the sections above: whatever stands under the key goes to the
    // controller's parser, and a failure there leaves the animator null while the other settings
    // stay.
    if (std::optional<ContentNode> a = j.find("animator")) shots.animator = Controller(*a);
    return shots;
}

std::shared_ptr<const engine::AnimatorController> LoadUiAnimator(std::string_view fileName) {
    std::unique_ptr<engine::ContentFile> file = ReadObject(fileName, "no animator: it opens and closes at once");
    return file ? Controller(file->root()) : nullptr;
}

}  // namespace content
