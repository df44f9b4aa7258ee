#pragma once
// Dialogs that scripts open by name (`open NAME`) and whose state the dump
// shows under "dialogs" (true while a dialog is active). A page registers each
// dialog it builds with the operation its own button runs to open it.
#include <string>

namespace engine {
class Automation;
class SceneObject;
}  // namespace engine

using DialogOpener = void (*)(engine::SceneObject* box);

// A second registration under the same name replaces the first.
void RegisterDialog(const std::string& name, engine::SceneObject& box, DialogOpener open);
void AddDialogAutomation(engine::Automation& automation);
