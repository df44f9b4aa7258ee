/*
 * Keeps a running frame time in update and lets two timers work on the text: each second AddFPS
 * appends a reading, every third second TrimText cuts the oldest lines. With checkFPS off, neither
 * the frame updates nor the FPS timer start, but trimming still runs, since other code may append.
 */
#include "effects/DebugController.h"

#include <fmt/format.h>

#include <string>

#include "core/Modules.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kSmoothing = 0.1f;  // share of each new frame in the running frame time
}  // namespace

void DebugController::RegisterOperations(engine::Operations<DebugController>& ops) {
    ops.add("AddFPS", &DebugController::AddFPS);
    ops.add("TrimText", &DebugController::TrimText);
}

void DebugController::onAttach() {
    Modules::textDebug = textDebug ? textDebug->object().handle() : engine::Handle{};
    if (checkFPS) enableUpdate();
}

void DebugController::onStart() {
    if (checkFPS) invokeRepeating("AddFPS", 1.0f, 1.0f);
    invokeRepeating("TrimText", 3.0f, 3.0f);
}

void DebugController::onCloned(const engine::CloneMap& map) { map.remap(textDebug); }

void DebugController::update(float dt) {
    // Zero marks no frame yet, so the first frame counts whole. After that 0.020 s followed by a
    // 0.030 s frame gives 0.021.
    smoothDeltaTime_ = smoothDeltaTime_ > 0 ? smoothDeltaTime_ + (dt - smoothDeltaTime_) * kSmoothing : dt;
}

void DebugController::AddFPS() {
    if (!textDebug || smoothDeltaTime_ <= 0) return;
    textDebug->setText(fmt::format("{}\nFPS:{:.1f}", textDebug->text(), 1.0f / smoothDeltaTime_));
}

void DebugController::TrimText() {
    if (!textDebug) return;
    const std::string& text = textDebug->text();
    size_t lines = 1, cut = text.size();
    // Walk back from the end to the line feed before the last kMaxLines lines.
    for (size_t i = text.size(); i-- > 0;)
        if (text[i] == '\n' && ++lines > kMaxLines) {
            // This line feed is the 30th from the end, so exactly 30 lines follow it.
            cut = i;
            break;
        }
    if (cut < text.size()) textDebug->setText(text.substr(cut + 1));
}
