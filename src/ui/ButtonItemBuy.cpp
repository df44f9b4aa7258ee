/*
 * Handles a press on an in-run item button and the drop of its neighbours once it is spent.
 * ClickButton checks that a run is being played and that the hero can take the item, then
 * UseFromStock lowers the shared counter in Modules, saves it and starts the item's effect on the
 * hero. Using the last one fires the closing trigger, and AddForeDown then moves the remaining
 * buttons. Both public operations are reached by their registered names, so the strings must stay
 * in step with whatever calls them.
 */
#include "ui/ButtonItemBuy.h"

#include <string>

#include "core/Modules.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kDropSeconds = 0.25f;  // a short fall, gathering speed as it goes
}  // namespace

void ButtonItemBuy::RegisterOperations(engine::Operations<ButtonItemBuy>& ops) {
    ops.add("ClickButton", &ButtonItemBuy::ClickButton);
    ops.add("AddForeDown", &ButtonItemBuy::AddForeDown);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    auto* pickups = hero ? hero->getComponent<HeroPickups>() : nullptr;
    if (!pickups) return;
    if (codeItem == "headStart") {
        // Under a ceiling, on a lift or a flight the hoverbike is locked.
        if (!Modules::allowUseHoverbike || pickups->GuideTakesHeadStart()) return;
        UseFromStock(Modules::totalHeadStart, &Modules::SaveHeadStart, TypeItems::hoverbike, *pickups);
    } else if (codeItem == "scoreBooster") {
        if (Modules::gameGuide == "YES") return;
        UseFromStock(Modules::totalScoreBooster, &Modules::SaveScoreBooster, TypeItems::scoreBooster, *pickups);
    }
}

// The stock is a reference into Modules, so the new count is already in place when `save` runs,
// and both happen before the effect starts. With 1 left, a press stores 0, shows "0", runs the
// item and then triggers the close; the next press stops at the first check.
void ButtonItemBuy::UseFromStock(int& stock, void (*save)(), TypeItems item, HeroPickups& pickups) {
    if (stock < 1) return;
    stock -= 1;
    save();
    engine::setTextOf(object().findChild("Number"), std::to_string(stock));
    pickups.RunFunctionItem(item, pickups.transform().position().x, true);
    if (stock == 0)
        if (auto* animator = object().getComponent<engine::Animator>()) animator->setTrigger("TriClose");
}

void ButtonItemBuy::AddForeDown() {
    engine::SceneObject* column = Modules::Resolve(Modules::containButtonBuy);
    auto* own = object().getComponent<engine::RectTransform>();
    auto* tweens = world().system<engine::TweenSystem>();
    if (!column || !own || !tweens) return;
    float freed = own->anchoredPosition.y;
    for (size_t i = 0; i < column->childCount(); ++i) {
        engine::SceneObject* other = column->child(i);
        auto* button = other->getComponent<ButtonItemBuy>();
        auto* rect = other->getComponent<engine::RectTransform>();
        if (!button || !rect || button->codeItem == codeItem || !other->activeSelf()) continue;
        float from = rect->anchoredPosition.y;
        // Larger y is higher up: when this button sits at 80, one at 160 falls to 80 and one at 0
        // stays put.
        if (from <= freed) continue;
        // The tween outlives this call, so it keeps a handle and looks the button up at each step;
        // a raw pointer would dangle if the button were destroyed in mid-fall.
        engine::Handle handle = other->handle();
        engine::World* w = &world();
        auto fall = [w, handle](float y) {
            if (engine::SceneObject* o = w->resolve(handle))
                if (auto* r = o->getComponent<engine::RectTransform>()) r->anchoredPosition.y = y;
        };
        engine::TweenOptions ease;
        ease.ease = engine::Ease::InQuad;
        tweens->value(from, freed, kDropSeconds, fall, ease);
    }
}
