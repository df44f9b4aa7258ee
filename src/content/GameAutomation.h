#pragma once
// The script commands and dump sections of the shared game state: wait-until,
// set, call, and every Modules field in the dump.
#include <functional>
#include <string>

#include "platform/core/FieldTable.h"

namespace engine {
class Automation;
class SceneObject;
struct ScriptLine;
}  // namespace engine

void AddGameAutomation(engine::Automation& automation);

// Advances frame by frame until `done`; after `seconds` the script fails
// (exit 3) with "line N: " and `why()`.
void WaitUntilDone(engine::Automation& a, const engine::ScriptLine& line, float seconds,
                   const std::function<bool()>& done, const std::function<std::string()>& why);

// Where a UI object is drawn this frame as [x, y, width, height] in the
// script's reference space, or null while it is not shown.
engine::Json ReferenceRectJson(const engine::Automation& a, const engine::SceneObject* o);
