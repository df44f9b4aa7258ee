// The power-up side of the hero that its movement relies on: riding a
// hoverboard from stock (with its tutorial step), ending the flying power-ups
// when their fall starts, and the hoverbike lock under a ceiling.
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroSound.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AllLanguages.h"

namespace {
void SetGuideText(engine::SceneObject& panel, const char* table) {
    if (engine::SceneObject* text = panel.findChild("TextGuide"))
        if (auto* t = text->getComponent<engine::Text>())
            t->setText(AllLanguages::Instance().Text(table, Modules::indexLanguage));
}

// The double tap of the tutorial's last swipe step.
void AdvanceGuideOnHoverboard() {
    // Acts only at step 4. With no head start in stock the tutorial ends here and that is saved;
    // otherwise it stays at step 5, with the hoverbike unlocked. Either result lets UseSkis pass
    // its own tutorial check.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != 4) return;
    Modules::stepGuide = 5;
    engine::SceneObject* panel = Modules::Resolve(Modules::panelGameGuide);
    if (Modules::totalHeadStart < 1) {
        if (panel) SetGuideText(*panel, "playBeginMove");
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        return;
    }
    Modules::SetAllowHoverbike(true);
    if (!panel) return;
    SetGuideText(*panel, "playUseHoverbike");
    if (engine::SceneObject* icon = panel->findChild("IconItemBuy"))
        if (auto* image = icon->getComponent<engine::Image>()) image->setEnabled(true);
}
}  // namespace

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    // Has to run before the check below: it can turn step 4 into 5 or end the tutorial, and either
    // lets this same double tap ride the board.
    AdvanceGuideOnHoverboard();
    // Before the tutorial's hoverboard step a double tap spends nothing.
    if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
    PlayHeroSound(Modules::audioUpSkis);
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    // The run kind is switched before any clip starts, because PlayRunClip below takes it. Kinds
    // other than these two stay as they are.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    else if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    if (!clips.aniCallSkis.empty()) {
        PlayOnce(clips.aniCallSkis, TypeAniRun::callSkis);
    } else {
        RemoveSpeedSlow();
        PlayRunClip(typeAniRun);
    }
    // Ends a roll in progress; with both flags set it also pushes the hero down and starts a fall
    // if no ground is near. Without a roll it does nothing.
    ResetDown(true, true);
}

// The flag is cleared before the clip change, so code run by SetAniRemoveSkis already sees the
// board as gone. Passing false leaves the clip to the caller. The three flight removals below keep
// the same order.
void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    if (setAni) SetAniRemoveSkis();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    if (setAni) SetAniRemoveJumperRocketCable();
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    if (setAni) SetAniRemoveJumperRocketCable();
}

// Three outcomes of one upward ray: open sky allows the hoverbike, a hit on the Default layer
// leaves the permission as it was, and a hit on another layer forbids it.
void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!physics || !pointCheckRay) return;
    std::optional<engine::RaycastHit> hit = physics->raycast(pointCheckRay->transform().position(), {0, 1, 0});
    if (!hit) Modules::SetAllowHoverbike(true);
    else if (hit->object().layer() != engine::Layers::index("Default")) Modules::SetAllowHoverbike(false);
}
