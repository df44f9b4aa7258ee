/*
 * Hides one root before showing the other; OpenBoxesOrResults picks the target from the run's box
 * count and leaves the choice of handles to Modules.
 */
#include "core/PageRoots.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"

void SwitchPage(engine::Handle from, engine::Handle to) {
    if (engine::SceneObject* left = Modules::Resolve(from)) left->setActive(false);
    engine::SceneObject* shown = Modules::Resolve(to);
    if (!shown) return;
    shown->setActive(true);
    if (engine::SceneObject* camera = shown->findChild("MainCamera")) camera->sendMessage("CallStart");
}

void OpenBoxesOrResults(engine::Handle from) {
    if (Modules::totalMysteryBox > 0) {
        // Set before the switch, because SwitchPage already sends CallStart to the boxes page.
        Modules::nextPageOpenBox = "ShowAchievement";
        SwitchPage(from, Modules::containOpenBox);
    } else {
        SwitchPage(from, Modules::containAchievement);
    }
}
