// The timed power-ups and flights of HeroPickups: the hoverboard, their ends,
// the flying effect and which flight gives way to which.
#include "core/GuidePrompt.h"
#include "core/Modules.h"
#include "hero/HeroMoves.h"
#include "hero/HeroPickups.h"
#include "hero/SkisController.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ObjectViews.h"

namespace {

constexpr float kRemoveGuideSeconds = 1.0f;
constexpr size_t kIconSkis = 0, kIconRocket = 3, kIconCable = 5;

// Does nothing when the object or its emitter is missing, so the flight code can call it without
// checking first.
void SetFlyParticles(bool on) {
    engine::SceneObject* o = Modules::Resolve(Modules::parSpeedFly);
    auto* particles = o ? o->getComponentInChildren<engine::ParticleEmitter>(true) : nullptr;
    if (!particles) return;
    if (on)
        particles->play();
    else
        particles->stop();
}

engine::SceneObject* GuidePart(const char* name) {
    engine::SceneObject* guide = Modules::Resolve(Modules::panelGameGuide);
    return guide ? guide->findDescendant(name) : nullptr;
}

}  // namespace

// The tutorial's hoverboard step takes the double tap for itself.
bool HeroPickups::GuideTakesDoubleTap() {
    if (Modules::gameGuide != "YES") return false;
    // True means the tap is swallowed. Step 5 returns false, so the tap goes on to call the
    // hoverboard; steps other than 4 and 5 swallow it without effect. Step 4 falls through to the
    // lines below.
    if (Modules::stepGuide != 4) return Modules::stepGuide != 5;
    Modules::stepGuide = 5;
    // The next lesson needs a head start to use. With none in stock the tutorial ends here;
    // otherwise the hoverbike is unlocked so the lesson can be carried out.
    if (Modules::totalHeadStart < 1) {
        FinishGuide();
    } else {
        Modules::SetAllowHoverbike(true);
        engine::ServiceSlot<GuidePrompt>::get().ShowGuideText("playUseHoverbike");
        engine::setImageShown(GuidePart("IconItemBuy"), true);
    }
    return true;
}

// True blocks the head start. Outside the tutorial it returns false at once; at step 5 it closes
// the tutorial and also returns false, so the same press still uses the head start.
bool HeroPickups::GuideTakesHeadStart() {
    if (Modules::gameGuide != "YES") return false;
    if (Modules::stepGuide != 5) return true;
    Modules::stepGuide = 6;
    engine::setImageShown(GuidePart("IconItemBuy"), false);
    FinishGuide();
    return false;
}

// The tutorial's closing words, saved as done, and the panel away shortly after.
void HeroPickups::FinishGuide() {
    engine::ServiceSlot<GuidePrompt>::get().ShowGuideText("playBeginMove");
    // The flag changes before the save, so the tutorial is stored as finished.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    invoke("RemoveGuide", kRemoveGuideSeconds);
}

// The panel goes and the run's progress panels take its place.
void HeroPickups::RemoveGuide() {
    if (engine::SceneObject* guide = Modules::Resolve(Modules::panelGameGuide)) guide->setActive(false);
    if (engine::SceneObject* page = Modules::Resolve(Modules::containMainGame))
        if (engine::SceneObject* camera = page->findDescendant("MainCamera")) camera->sendMessage("ShowMissionsChallenge");
}

void HeroPickups::UseSkis() {
    using M = Modules;
    if (M::statusGame != StatusGame::play || M::useBonus || M::useSkis) return;
    if (M::useRocket || M::useJumper || M::useCable || M::totalSkis < 1) return;
    // Asked after all the other conditions, because the question itself can move the tutorial from
    // step 4 to step 5. Asked earlier, a tap that is then refused, say with no hoverboards left,
    // would still advance it.
    if (GuideTakesDoubleTap()) return;
    M::PlayAudioClipFree(M::audioUpSkis);
    ShowTimerBar(TypeItems::hoverboard, kIconSkis);
    M::useSkis = true;
    M::totalSkis -= 1;
    M::SaveSkis();
    const engine::SceneObject* skis = MySkis();
    engine::SceneObject* model = M::SetModelUseItem(&object(), codeBody, skis, "Skis", true);
    skisNow = model ? model->handle() : engine::Handle{};
    auto* info = skis ? skis->getComponent<SkisController>() : nullptr;
    // The slowdown is lifted here only for a board that has no SkisController or an empty
    // aniCallSkis.
    if (!info || info->aniCallSkis.empty()) Moves().RemoveSpeedSlow();
    Moves().PowerUpAnimation(TypeItems::hoverboard, true);
    Moves().ResetDown(false, false);
}

void HeroPickups::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    RemoveModel("Skis");
    skisNow = {};
    if (setAni) Moves().PowerUpAnimation(TypeItems::hoverboard, false);
    Moves().ResetDown(false, false);
}

void HeroPickups::RemovePowerItem() {
    Modules::usePower = false;
    RemoveModel("ShoeLeft");
    RemoveModel("ShoeRight");
}

// With setAni false this stops after the flag and the model, so ResetDown is skipped too, unlike
// in RemoveSkisItem, which calls it either way.
void HeroPickups::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveModel("Magnet");
    if (!setAni) return;
    Moves().PowerUpAnimation(TypeItems::magnet, false);
    Moves().ResetDown(false, false);
}

void HeroPickups::RemoveXPointItem() {
    // The flag keeps the bonus from being taken back twice. If numberXpoint is 2 and xPointPlayer
    // is 5, the first call leaves 3 and a repeated call changes nothing.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
    Modules::useXPoint = false;
}

// Starts a flight in a fixed order: model, lane, use flag and timer bar, flying effect, the end of
// rival flights, then the jump. A kind other than jetpack or hoverbike counts as a jumper and gets
// neither model nor bar.
void HeroPickups::RunFlight(TypeItems codeItem, float pointXItems) {
    if (codeItem == TypeItems::jetpack) AttachModel(Modules::itemRocket, "Rocket", false);
    if (codeItem == TypeItems::hoverbike) AttachModel(Modules::itemCable, "Cable", false);
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    if (codeItem == TypeItems::jetpack) {
        Modules::useRocket = true;
        ShowTimerBar(codeItem, kIconRocket);
    } else if (codeItem == TypeItems::hoverbike) {
        Modules::useCable = true;
        ShowTimerBar(codeItem, kIconCable);
    } else {
        Modules::useJumper = true;
    }
    // The flying effect starts before the other flights give way: a trampoline
    // that ends a jetpack or hoverbike ends the fast track with it, its own too.
    CreateEffectItemFly(codeItem == TypeItems::trampoline ? 0.75f : 1.0f);
    StartFlight(codeItem);
    Moves().JumpHero();
}

void HeroPickups::StartFlight(TypeItems codeItem) {
    using M = Modules;
    // RunFlight has already opened the new flight's bar, so its own kind is left out here;
    // removing both would close the bar just shown.
    if (codeItem != TypeItems::hoverbike) RemoveProgress(TypeItems::hoverbike);
    if (codeItem != TypeItems::jetpack) RemoveProgress(TypeItems::jetpack);
    HideSkisForFlight();
    if (codeItem == TypeItems::trampoline) {
        if (M::useCable) RemoveCableItem(false);
        if (M::useRocket) RemoveRocketItem(false);
        Moves().ResetDown(false, false);
    } else {
        bool jetpack = codeItem == TypeItems::jetpack;
        // Jetpack and hoverbike replace each other through flag and model alone. RemoveCableItem
        // or RemoveRocketItem would also call RemoveEffectItemFly and cancel the speed and catch
        // width that RunFlight has just set.
        bool& other = jetpack ? M::useCable : M::useRocket;
        if (other) {
            other = false;
            RemoveModel(jetpack ? "Cable" : "Rocket");
        }
        M::useJumper = false;
    }
    Moves().PowerUpAnimation(codeItem, true);
}

void HeroPickups::HideSkisForFlight() {
    // The board is hidden, not ended: useSkis stays set. The handle is stored only when a model
    // was found, so a call without one keeps the earlier handle.
    if (engine::SceneObject* skis = Modules::HideModelUseItem(&object(), "Skis")) skisHide = skis->handle();
}

void HeroPickups::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
    if (setAni) Moves().PowerUpAnimation(TypeItems::jetpack, false);
    RemoveEffectItemFly();
}

void HeroPickups::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) Moves().PowerUpAnimation(TypeItems::trampoline, false);
    RemoveEffectItemFly();
}

void HeroPickups::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveModel("Cable");
    if (setAni) Moves().PowerUpAnimation(TypeItems::hoverbike, false);
    RemoveEffectItemFly();
}

void HeroPickups::CreateEffectItemFly(float speedMore) {
    // The factor is assigned, not multiplied onto the old one, so flights in a row do not add up.
    // If speedAddUseRocket is 2, a jetpack gives 2 and a trampoline, with 0.75, gives 1.5.
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    SetFlyParticles(true);
    Moves().SetCatchWidth(2);
}

// Sets fixed resting values instead of undoing a change, so ending the effect twice gives the same
// result as ending it once.
void HeroPickups::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    SetFlyParticles(false);
    Moves().SetCatchWidth(1);
}

void HeroPickups::ResetItemUse() {
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"}) RemoveModel(name);
    // Both handles are emptied along with the models, so neither goes on naming a board from
    // before the reset.
    skisNow = skisHide = {};
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
}
