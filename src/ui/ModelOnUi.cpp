#include "ui/ModelOnUi.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

void ModelOnUi::lateUpdate(float) {
    auto* ui = world().system<engine::UiSystem>();
    const engine::SceneObject* element = object().parent();
    auto* view = camera ? camera->getComponent<engine::Camera>() : nullptr;
    if (!ui || !element || !view) return;
    const engine::UiElement* drawn = ui->layout().find(*element);
    if (!drawn || drawn->scale <= 0) return;
    const engine::Vec2 canvas = ui->layout().screen() / drawn->scale;
    const engine::Vec2 centre = drawn->screenRect.center() / drawn->scale;
    view->orthographicSize = canvas.y / 2;
    const engine::Vec3 eye = camera->transform().position();
    transform().setPosition(
        {eye.x + centre.x - canvas.x / 2 + offset.x, eye.y + centre.y - canvas.y / 2 + offset.y, eye.z + kDepth + offset.z});
}
