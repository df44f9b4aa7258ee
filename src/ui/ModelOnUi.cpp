/*
 * Keeps a 3D model lined up with its parent UI element by converting the element's place on screen
 * into a position before the camera.
 */
#include "ui/ModelOnUi.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

void ModelOnUi::lateUpdate(float) {
    auto* ui = world().system<engine::UiSystem>();
    const engine::SceneObject* element = object().parent();
    if (!ui || !element || !camera || !view) return;
    const engine::UiElement* drawn = ui->layout().find(*element);
    const engine::UiElement* shown = ui->layout().find(*view);
    if (!drawn || !shown || drawn->scale <= 0) return;
    // Dividing by the scale turns pixels into canvas units: 200 pixels right of the view's centre
    // at scale 2 is 100 units.
    const engine::Vec2 at = (drawn->screenRect.center() - shown->screenRect.center()) / drawn->scale;
    const engine::Vec3 eye = camera->transform().position();
    transform().setPosition({eye.x + at.x + offset.x, eye.y + at.y + offset.y, eye.z + kDepth + offset.z});
}
