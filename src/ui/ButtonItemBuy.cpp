#include "ui/ButtonItemBuy.h"

#include <string>

#include "core/Modules.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

void ButtonItemBuy::RegisterOperations(engine::Operations<ButtonItemBuy>& ops) {
    ops.add("ClickButton", &ButtonItemBuy::ClickButton);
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

void ButtonItemBuy::UseFromStock(int& stock, void (*save)(), TypeItems item, HeroPickups& pickups) {
    if (stock < 1) return;
    stock -= 1;
    save();
    if (engine::SceneObject* number = object().findChild("Number"))
        if (auto* text = number->getComponent<engine::Text>()) text->setText(std::to_string(stock));
    pickups.RunFunctionItem(item, pickups.transform().position().x, true);
    if (stock == 0)
        if (auto* animator = object().getComponent<engine::Animator>()) animator->setTrigger("TriClose");
}
