/*
 * Lets a script open a dialog by name. Pages put a box and its opener into one shared list, and
 * the `open` command looks the name up, runs the opener and steps a frame. The list holds handles,
 * so a box that no longer resolves counts as missing.
 */
#include "ui/DialogAutomation.h"

#include <vector>

#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
struct Dialog {
    std::string name;
    engine::Handle box;
    DialogOpener open = nullptr;
};

std::vector<Dialog>& Dialogs() {
    static std::vector<Dialog> dialogs;
    return dialogs;
}

engine::SceneObject* Resolve(const Dialog& d) {
    return engine::World::hasCurrent() ? engine::World::current().resolve(d.box) : nullptr;
}

void Open(engine::Automation& a, const engine::ScriptLine& line) {
    if (line.argCount() != 1) return a.usageError(line);
    for (const Dialog& d : Dialogs())
        if (d.name == line.arg(0)) {
            // A registered name whose box is gone falls through to the failure below, like an
            // unknown name.
            if (engine::SceneObject* box = Resolve(d)) {
                d.open(box);
                // The opener's effects get one frame before the command returns.
                a.advanceFrames(1);
                return;
            }
        }
    a.fail(engine::Automation::kExitExpectationFailed,
           "line " + std::to_string(line.number) + ": no dialog named '" + std::string(line.arg(0)) + "' exists");
}

}  // namespace

void RegisterDialog(const std::string& name, engine::SceneObject& box, DialogOpener open) {
    for (Dialog& d : Dialogs())
        if (d.name == name) {
            d = {name, box.handle(), open};
            return;
        }
    Dialogs().push_back({name, box.handle(), open});
}

void AddDialogAutomation(engine::Automation& a) {
    a.addCommand("open", "open DIALOG (a dialog of the dump's \"dialogs\", e.g. listLanguageBox)", Open);
}
