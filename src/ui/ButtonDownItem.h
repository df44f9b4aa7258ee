#pragma once
// A collapsible entry of the shop's lists: a tap opens it to show its
// description, closing any other open entry, and a second tap closes it. The
// entry (two levels up, a child of the scrolled list) grows or shrinks over a
// few physics steps; the list's scroll springs stay off while it opens.
#include "platform/scene/Component.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace engine

class ButtonDownItem : public engine::ComponentOf<ButtonDownItem> {
public:
    std::string_view typeName() const override { return "ButtonDownItem"; }
    static void RegisterOperations(engine::Operations<ButtonDownItem>& ops);
    void onStart() override;
    void fixedUpdate(float) override;

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    void CloseItemOther();
    void TurnOffEffectScroll();
    void TurnOnEffectScroll();
    bool moving() const { return mesRun; }

    engine::SceneObject* listItems = nullptr;  // every entry of the list
    float minHeightItem = 80;
    float maxHeightItem = 160;
    int timeRun = 10;  // physics steps
    bool statusOpen = false;
    engine::RectTransform* objParent = nullptr;  // the scrolled content
    engine::ScrollRect* myScrollrect = nullptr;
    float pointWorld = -1.0f;

private:
    void StartMoving(int direction);
    void Finish();

    float originElas = 0, originDeceler = 0;
    engine::RectTransform* layoutEdit = nullptr;
    float stepRun = 0;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;  // +1 opening, -1 closing
    bool pullUp = false;
};
