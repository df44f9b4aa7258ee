// Collection and the effects of every pickup kind.
#include "hero/HeroPickups.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "hero/HeroMoves.h"
#include "hero/MoveToMagnet.h"
#include "hero/RunGoals.h"
#include "hero/SkisController.h"
#include "platform/core/ServiceSlot.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/ObjectViews.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace {

// Timer-bar icons, in the order of Modules::listIconItem.
enum IconItem : size_t { kIconSkis, kIconSneaker, kIconMagnet, kIconRocket, kIconXPoint, kIconCable };

// Looked up anew for each effect. Null when the pool or its component is absent, and callers then
// skip the effect but still collect the item.
HighItemsController* PickupEffects() {
    engine::SceneObject* pool = Modules::Resolve(Modules::poolOthers);
    return pool ? pool->getComponent<HighItemsController>() : nullptr;
}

}  // namespace

// These names are the strings that invoke and invokeRepeating take, so renaming one means changing
// the calls that schedule it as well.
void HeroPickups::RegisterOperations(engine::Operations<HeroPickups>& ops) {
    ops.add("UseSkis", &HeroPickups::UseSkis);
    ops.add("RemoveSkisItem", &HeroPickups::RemoveSkisItem);
    ops.add("RemovePowerItem", &HeroPickups::RemovePowerItem);
    ops.add("RemoveMagnetItem", &HeroPickups::RemoveMagnetItem);
    ops.add("RemoveXPointItem", &HeroPickups::RemoveXPointItem);
    ops.add("RemoveRocketItem", &HeroPickups::RemoveRocketItem);
    ops.add("RemoveJumperItem", &HeroPickups::RemoveJumperItem);
    ops.add("RemoveCableItem", &HeroPickups::RemoveCableItem);
    ops.add("ResetItemUse", &HeroPickups::ResetItemUse);
    ops.add("SetDownBonusRoad", &HeroPickups::SetDownBonusRoad);
    ops.add("CheckEffectBonusDone", &HeroPickups::CheckEffectBonusDone);
    ops.add("SetBalloonState", &HeroPickups::SetBalloonState);
    ops.add("ResetTelopertState", &HeroPickups::ResetTelopertState);
    ops.add("ShowSmokeEffect", &HeroPickups::ShowSmokeEffect);
    ops.add("DestroyObstacleDelay", &HeroPickups::DestroyObstacleDelay);
    ops.add("CheckCeintBlock", &HeroPickups::CheckCeintBlock);
    ops.add("UpdateXPoint", &HeroPickups::UpdateXPoint);
    ops.add("AudoHideChallenge", &HeroPickups::AudoHideChallenge);
    // Registered under a name that differs from the method's; Collect schedules the end of the
    // gate shot by this one.
    ops.add("SetBackObjectFollowGate", &HeroPickups::SetBackObjectFollow);
    ops.add("RemoveGuide", &HeroPickups::RemoveGuide);
}

void HeroPickups::onAttach() { invokeRepeating("CheckCeintBlock", kCeilingCheckSeconds, kCeilingCheckSeconds); }

// Falls back to one shared HeroMoves whose methods do nothing, so callers can use the result
// without a null check. Sharing it between heroes is harmless because it holds no state.
HeroMoves& HeroPickups::Moves() const {
    static HeroMoves still;
    HeroMoves* moves = object().getComponent<HeroMoves>();
    return moves ? *moves : still;
}

void HeroPickups::onTriggerEnter(engine::Collider& other) {
    if (Modules::statusGame != StatusGame::play) return;
    if (other.object().getComponent<ItemInformation>()) Collect(other.object());
}

// Cases that return inside the switch skip the common ending: pickup effect, reset, hiding and
// RunFunctionItem. Cases that break go through all of it, except a coin that is turned away
// further down.
void HeroPickups::Collect(engine::SceneObject& touched) {
    auto& item = *touched.getComponent<ItemInformation>();
    TypeItems t = item.typeItem;
    // Read before the item is reset or hidden, since the effect is played here and the x value
    // later picks the hero's lane.
    engine::Vec3 p = touched.transform().position();
    switch (t) {
        case TypeItems::balloon:
            item.ResetItem();
            touched.setActive(false);
            return RunFunctionItem(t, p.x, false);
        case TypeItems::nextGate:
            // A gate without a point to follow is treated as an ordinary item: it plays the effect
            // and is hidden, but starts no camera shot.
            if (!item.pointFllow) break;
            // Lifted off its segment for the shot, the gate can meet the hero again: it is already followed.
            if (touched.handle() == itemCamera) return;
            if (Modules::Resolve(itemCamera)) SetBackObjectFollow();  // a new gate ends the last one's shot
            itemCamera = touched.handle();
            // The parent must be noted before the gate is detached, because SetBackObjectFollow
            // uses it to hand the gate back.
            itemCameraParent = touched.parent() ? touched.parent()->handle() : engine::Handle{};
            touched.setParent(nullptr, true);
            Moves().FollowCamera(item.pointFllow, 0.5f);
            invoke("SetBackObjectFollowGate", kGateSeconds);
            return;
        case TypeItems::startTunner: return Modules::SetAllowHoverbike(false);
        case TypeItems::endTunner: return Modules::SetAllowHoverbike(true);
        case TypeItems::challenge:
            // RunFunctionItem receives only the kind and an x position, so the letter travels to
            // RunChallenge through these two fields.
            valueChallenge = item.valueText;
            indexChallenge = item.indexText;
            break;
        case TypeItems::trampoline:
        // Moves the hero onto the trampoline or ramp itself, so that the lift starts from there.
        case TypeItems::roadBonus: transform().setPosition(p); break;
        default: break;
    }
    if (t == TypeItems::coin) {
        engine::SceneObject* visible = touched.child(0);
        // A coin that carries MoveToMagnet, or whose first child is missing or hidden, is left
        // alone: no effect, no reset and no count.
        if (touched.getComponent<MoveToMagnet>() || !visible || !visible->activeSelf()) return;
        if (HighItemsController* fx = PickupEffects()) fx->PlayEffectEatCoins(p);
    } else if (HighItemsController* fx = PickupEffects()) {
        fx->PlayEffectEatItems(p);
    }
    item.ResetItem();
    // The trampoline and the bonus-road ramp stay in the scene.
    if (t != TypeItems::trampoline && t != TypeItems::roadBonus) touched.setActive(false);
    RunFunctionItem(t, p.x, false);
}

void HeroPickups::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    // Counted kinds are finished here, and only for them does useBuy matter. The rest go on to the
    // switch, where pointXItems matters to the flights, the balloon and the bonus road.
    if (RunStockItem(codeItem, useBuy)) return;
    switch (codeItem) {
        case TypeItems::sneaker:
        case TypeItems::magnet: return RunPowerUp(codeItem);
        case TypeItems::xpoint: return RunScoreMultiplier();
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::hoverbike: return RunFlight(codeItem, pointXItems);
        case TypeItems::balloon:
            SetLaneFollowItem(pointXItems);
            return invoke("SetBalloonState", 0);
        case TypeItems::missions: return engine::ServiceSlot<RunGoals>::get().CountMissionPickup();
        case TypeItems::challenge: return RunChallenge();
        case TypeItems::roadBonus: return StartBonusRoad(pointXItems);
        case TypeItems::boxBonus:
            if (Modules::useBonus) EatBonusBox();
            return;
        default: return;
    }
}

// Counts and stock; false for the kinds that are not counted.
bool HeroPickups::RunStockItem(TypeItems codeItem, bool useBuy) {
    using M = Modules;
    switch (codeItem) {
        case TypeItems::coin:
            M::coinPlayer += 1;
            SetCoinText();
            return true;
        case TypeItems::key: M::totalKey += 1; return true;
        // At the limit the pickup is still used up but the count stays put. Head starts and score
        // boosters from the track are capped in the same way; coins, keys and mystery boxes are
        // not.
        case TypeItems::hoverboard: M::totalSkis = std::min(M::totalSkis + 1, M::maxHoverboard); return true;
        case TypeItems::headStart: M::totalHeadStart = std::min(M::totalHeadStart + 1, M::maxHeadstart); return true;
        case TypeItems::mysteryBox: M::totalMysteryBox += 1; return true;
        case TypeItems::scoreBooster:
            if (useBuy) {
                // Bought in the run: one more multiplier point until the run ends.
                M::xPointPlayer += 1;
                ShowAddPoint(1);
            } else {
                M::totalScoreBooster = std::min(M::totalScoreBooster + 1, M::maxScorebooster);
            }
            return true;
        default: return false;
    }
}

void HeroPickups::RunPowerUp(TypeItems codeItem) {
    if (codeItem == TypeItems::sneaker) {
        AttachModel(Modules::itemShoeLeft, "ShoeLeft", false);
        AttachModel(Modules::itemShoeRight, "ShoeRight", false);
        Modules::usePower = true;
        return ShowTimerBar(codeItem, kIconSneaker);
    }
    AttachModel(Modules::itemMagnet, "Magnet", false);
    // The flag is set before the animation call because the clip is chosen from the power-ups in
    // force. The sneakers above return early: they change no clip and leave a roll running.
    Modules::useMagnet = true;
    ShowTimerBar(codeItem, kIconMagnet);
    Moves().PowerUpAnimation(TypeItems::magnet, true);
    Moves().ResetDown(false, false);
}

void HeroPickups::RunScoreMultiplier() {
    // Doubles only when no multiplier is running. From 5, numberXpoint keeps 5, the multiplier
    // becomes 10 and the popup shows the 5 gained; a second pickup meanwhile leaves it at 10 and
    // only shows the timer bar again.
    if (!Modules::useXPoint) {
        Modules::numberXpoint = Modules::xPointPlayer;
        Modules::xPointPlayer *= 2;
        ShowAddPoint(Modules::numberXpoint);
    }
    Modules::useXPoint = true;
    ShowTimerBar(TypeItems::xpoint, kIconXPoint);
}

void HeroPickups::RunChallenge() {
    // Reads the letter that Collect stored just before. The panel is scheduled to hide only when
    // the goals report true for it.
    if (engine::ServiceSlot<RunGoals>::get().CountChallengeLetter(valueChallenge, indexChallenge))
        invoke("AudoHideChallenge", 2.0f);
}

void HeroPickups::ShowAddPoint(int points) {
    Modules::ShowPanelEffectAddPoint(points, {0, 0, 0}, Modules::containEffectAddPoint, kPopupSeconds);
    // The score text waits until the popup's time is over. UpdateXPoint reads the multiplier when
    // it runs, so it shows the value of that moment.
    invoke("UpdateXPoint", kPopupSeconds);
}

void HeroPickups::ShowTimerBar(TypeItems codeItem, size_t iconIndex) const {
    static const std::string none;
    // An index past the end of the icon list gives an empty name instead of reading out of range.
    // The static string keeps the reference valid.
    const std::string& icon = iconIndex < Modules::listIconItem.size() ? Modules::listIconItem[iconIndex] : none;
    Modules::SetPanelShowItem(codeItem, icon);
}

void HeroPickups::SetLaneFollowItem(float pointItems) {
    // The sign of the rounded x picks the lane, with -1 to 1 counting as the middle. An item at x
    // = -5 gives lane -1, one at 1.4 rounds to 1 and gives lane 0, and one at 1.6 rounds to 2 and
    // gives lane 1.
    float r = std::nearbyint(pointItems);
    Moves().SetLane(r < -1 ? -1 : (r > 1 ? 1 : 0));
}

void HeroPickups::RemoveProgress(TypeItems codeItem) {
    engine::SceneObject* bars = Modules::Resolve(Modules::containMesItems);
    if (!bars) return;
    // Bars of different power-ups share this container and are told apart by codeItemNow; children
    // without a PanelShowUseItem are passed over.
    for (size_t i = 0; i < bars->childCount(); ++i)
        if (auto* bar = bars->child(i)->getComponent<PanelShowUseItem>(); bar && bar->codeItemNow == codeItem)
            bar->RemovePanel(true);
}

// Tries the character's own board, then the template whose id is the code in use, then the first
// valid template in the list. Null when none of these resolves, so callers must check.
const engine::SceneObject* HeroPickups::MySkis() const {
    if (const engine::SceneObject* chosen = Modules::Resolve(mySkis)) return chosen;
    const engine::SceneObject* first = nullptr;
    for (engine::Handle h : Modules::listSkisUse) {
        engine::SceneObject* skis = Modules::Resolve(h);
        auto* info = skis ? skis->getComponent<SkisController>() : nullptr;
        if (!info) continue;
        if (info->idSkis == Modules::codeSkisUse) return skis;
        if (!first) first = skis;
    }
    return first;
}

void HeroPickups::AttachModel(engine::Handle model, const char* name, bool autoScale) const {
    // The child's name marks the model as already worn, so collecting the same power-up again adds
    // no second copy. RemoveModel finds it by name too, so both must use the same one.
    if (Modules::GetChildGameObject(&object(), name)) return;
    Modules::SetModelUseItem(&object(), codeBody, Modules::Resolve(model), name, autoScale);
}

void HeroPickups::RemoveModel(std::string_view name) const { Modules::RemoveModelUseItem(&object(), name); }

void HeroPickups::SetCoinText() const { engine::setTextOf(Modules::Resolve(Modules::textCoinPlay), std::to_string(Modules::coinPlayer)); }

void HeroPickups::UpdateXPoint() { engine::setTextOf(Modules::Resolve(Modules::textXPointPlay), "x" + std::to_string(Modules::xPointPlayer)); }

void HeroPickups::AudoHideChallenge() {
    // Resolved when the delay is over, since the panel may be gone by then.
    if (engine::SceneObject* panel = Modules::Resolve(Modules::panelChallenge)) panel->setActive(false);
}

void HeroPickups::SetBackObjectFollow() {
    // The camera goes back to the hero even when the gate no longer exists.
    Moves().FollowCamera(nullptr, 0);
    // The gate belongs to a pooled segment, which shows it again when it comes round:
    // it goes back there hidden instead of being destroyed under the segment's feet.
    if (engine::SceneObject* gate = Modules::Resolve(itemCamera)) {
        if (engine::SceneObject* segment = Modules::Resolve(itemCameraParent)) {
            gate->setParent(segment, true);
            gate->setActive(false);
        } else {
            // With its segment gone nothing would take the detached gate back, and it would stay
            // in the scene.
            gate->destroy();
        }
    }
    // Cleared so that the same gate can start a shot when it comes round again; Collect ignores a
    // gate whose handle is still held here.
    itemCamera = itemCameraParent = {};
}
