/*
 * Reports a click to the entry's page and switches the entry between two looks. ButtonClick finds
 * the page's camera through the parents, sends it the operation and then opens the entry; opening
 * and closing both go through Show with opposite settings. Opening one entry does not close the
 * others here.
 */
#include "effects/ChangeImageClick.h"

#include "core/Modules.h"
#include "effects/RotateZModels.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace {
// The camera of the page the entry is on: the page root holds both.
engine::SceneObject* PageCamera(const engine::SceneObject& entry) {
    // The search climbs from the parent, so the nearest ancestor with a camera wins.
    for (engine::SceneObject* p = entry.parent(); p; p = p->parent())
        if (engine::SceneObject* camera = p->findChild("MainCamera")) return camera;
    return nullptr;
}
}  // namespace

void ChangeImageClick::RegisterOperations(engine::Operations<ChangeImageClick>& ops) {
    ops.add("ButtonClick", &ChangeImageClick::ButtonClick);
    ops.add("OpenImageFront", &ChangeImageClick::OpenImageFront);
    ops.add("CloseImageFront", &ChangeImageClick::CloseImageFront);
}

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    // Sent before the highlight, so a handler that closes entries during the call still leaves
    // this one open.
    if (engine::SceneObject* camera = PageCamera(object())) camera->sendMessage(nameFunction, codeObject);
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    open_ = true;
    Show(spriteFrontButton, colorFontButton, "Default", true);
}

void ChangeImageClick::CloseImageFront() {
    open_ = false;
    Show(spriteOriginButton, colorOriginButton, "Vexa-Night", false);
}

void ChangeImageClick::Show(const std::string& sprite, engine::Color tint, const char* badgeLayer, bool turnModel) {
    if (auto* image = object().getComponent<engine::Image>()) {
        image->sprite = sprite;
        image->color = tint;
    }
    if (object().childCount() > 0) Modules::SetLayer(object().child(0), badgeLayer, true);
    // The badge and the model are found by child order alone, and an entry may lack either.
    if (object().childCount() < 2) return;
    if (auto* turn = object().child(1)->getComponent<RotateZModels>()) {
        if (turnModel)
            turn->StartRotate();
        else
            turn->StopRotate();
    }
}
