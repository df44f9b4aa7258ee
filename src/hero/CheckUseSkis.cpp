/*
 * On each physics step, shows the carried board mesh while totalSkis is positive and the board
 * bone has no child.
 */
#include "hero/CheckUseSkis.h"

#include "core/Modules.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

void CheckUseSkis::onCloned(const engine::CloneMap& map) {
    map.remap(boneControllSkis);
    map.remap(meshShowSkis);
}

void CheckUseSkis::fixedUpdate(float) {
    if (!meshShowSkis) return;
    // A missing bone counts as no board attached.
    bool boardAttached = boneControllSkis && boneControllSkis->childCount() > 0;
    bool show = !boardAttached && Modules::totalSkis > 0;
    if (meshShowSkis->activeSelf() != show) meshShowSkis->setActive(show);
}
