#pragma once
// Dialogs that scripts open by name (`open NAME`), as the player's button
// would. A page registers each dialog it builds with the operation that
// button runs.
#include <string>

namespace engine {
class Automation;
class SceneObject;
}  // namespace engine

using DialogOpener = void (*)(engine::SceneObject* box);

// A second registration under the same name replaces the first.
void RegisterDialog(const std::string& name, engine::SceneObject& box, DialogOpener open);
void AddDialogAutomation(engine::Automation& automation);
