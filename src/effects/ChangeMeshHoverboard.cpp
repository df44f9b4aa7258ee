/*
 * On each enable, gives the renderer of the direct parent the look listed for
 * Modules::codeSkisUse.
 */
#include "effects/ChangeMeshHoverboard.h"

#include "core/Modules.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

void ChangeMeshHoverboard::onEnable() {
    engine::SceneObject* model = object().parent();
    auto* drawn = model ? model->getComponent<engine::MeshRenderer>() : nullptr;
    if (!drawn) return;
    // The first matching entry wins, and a part it lacks leaves the current one; without a match
    // the model stays as it is.
    for (const SetupMeshHoverboard& entry : listHoverboard)
        if (entry.id == Modules::codeSkisUse) {
            if (entry.mesh) drawn->mesh = entry.mesh;
            if (entry.material) drawn->material = entry.material;
            return;
        }
}
