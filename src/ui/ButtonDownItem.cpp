/*
 * Opens and closes a list entry by changing its height a little on each fixed update. A press sets
 * a direction through StartMoving, fixedUpdate does the steps, and Finish fixes the end state;
 * while mesRun is set, further presses are ignored. Opening also asks the other entries of the
 * list to close.
 */
#include "ui/ButtonDownItem.h"

#include "core/Modules.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

void ButtonDownItem::RegisterOperations(engine::Operations<ButtonDownItem>& ops) {
    ops.add("ButtonClick", &ButtonDownItem::ButtonClick);
    ops.add("ButtonDown", &ButtonDownItem::ButtonDown);
    ops.add("ButtonUp", &ButtonDownItem::ButtonUp);
    ops.add("CloseItemOther", &ButtonDownItem::CloseItemOther);
}

void ButtonDownItem::onStart() {
    if (myScrollrect) {
        originElas = myScrollrect->elasticity;
        originDeceler = myScrollrect->decelerationRate;
    }
    // Height gained per step: from 80 to 160 in 10 steps is 8 each. A timeRun of 0 skips the
    // division, and Finish then sets the height directly.
    stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / timeRun : 0;
    engine::SceneObject* entry = object().parent() ? object().parent()->parent() : nullptr;
    layoutEdit = entry ? entry->getComponent<engine::RectTransform>() : nullptr;
    enableFixedUpdate();
}

void ButtonDownItem::ButtonClick() {
    if (mesRun) return;
    if (statusOpen) StartMoving(-1);
    else ButtonDown();
}

void ButtonDownItem::ButtonDown() {
    if (mesRun) return;
    StartMoving(1);
    TurnOffEffectScroll();
    const engine::Input& input = world().input();
    float screenHeight = input.screenSize().y;
    // The pointer height is rescaled from screen pixels to KTCScenes.y: 960 on a 1920 screen with
    // KTCScenes.y at 1280 gives 640. Below pointWorld, the content is moved along as the entry
    // grows.
    pullUp = screenHeight > 0 && input.pointerPosition().y * Modules::KTCScenes.y / screenHeight < pointWorld;
    CloseItemOther();
}

void ButtonDownItem::ButtonUp() {
    if (!mesRun && statusOpen) StartMoving(-1);
}

void ButtonDownItem::CloseItemOther() {
    if (!listItems) return;
    for (size_t i = 0; i < listItems->childCount(); ++i) {
        engine::SceneObject* all = listItems->child(i)->findChild("AllElements");
        engine::SceneObject* down = all ? all->findChild("ButDown") : nullptr;
        auto* other = down ? down->getComponent<ButtonDownItem>() : nullptr;
        // ButtonUp ignores entries that are closed or still moving, so calling it on all the
        // others is harmless.
        if (other && other != this) other->ButtonUp();
    }
}

void ButtonDownItem::TurnOffEffectScroll() {
    if (!myScrollrect) return;
    myScrollrect->elasticity = 0;
    myScrollrect->decelerationRate = 0;
}

void ButtonDownItem::TurnOnEffectScroll() {
    if (!myScrollrect) return;
    myScrollrect->elasticity = originElas;
    myScrollrect->decelerationRate = originDeceler;
}

void ButtonDownItem::StartMoving(int direction) {
    typeRun = direction;
    runTime = 0;
    mesRun = true;
}

void ButtonDownItem::fixedUpdate(float) {
    if (!mesRun || !layoutEdit) return;
    if (runTime >= timeRun) return Finish();
    ++runTime;
    layoutEdit->sizeDelta.y += typeRun * stepRun;
    if (typeRun > 0 && pullUp && objParent) objParent->anchoredPosition.y += stepRun;
}

void ButtonDownItem::Finish() {
    mesRun = false;
    statusOpen = typeRun > 0;
    // Sets the exact height, removing any rounding left by the summed steps.
    layoutEdit->sizeDelta.y = statusOpen ? maxHeightItem : minHeightItem;
    // Closing leaves the scroll settings alone, so they are put back only after an opening.
    if (statusOpen) TurnOnEffectScroll();
}
