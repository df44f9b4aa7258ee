// The run lifecycle of the shared record: reset before a run, revive after a
// crash, and the end of a run with its saving and page routing. Scene objects
// that do not exist (yet) are skipped: the record works with or without them.
#include <cmath>

#include "core/Advertising.h"
#include "core/GuidePrompt.h"
#include "core/ItemButtonCode.h"
#include "core/Modules.h"
#include "core/ObstacleSweep.h"
#include "core/PageRoots.h"
#include "core/TrackPositionSource.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ObjectViews.h"

namespace {
// Takes the record from one run to the next: ResetGame restores the starting values and scene
// panels, a revive puts a crashed run back into play, and the end of a run books coins, score,
// stock and track position. The paid and the free revive share commonRevive, so they differ only
// in the keys. HandleGameOver and KeepRunEnd do the same bookkeeping, but only the first leads on
// to another page. Small helpers at the top resolve a handle and do nothing when its object is
// gone.
void setShown(engine::Handle h, bool shown) {
    if (engine::SceneObject* o = Modules::Resolve(h)) o->setActive(shown);
}

void send(engine::Handle h, std::string_view operation) {
    if (engine::SceneObject* o = Modules::Resolve(h)) o->sendMessage(operation);
}

void destroyChildren(engine::Handle h) {
    engine::SceneObject* o = Modules::Resolve(h);
    if (!o) return;
    // Counting upward reaches each child only if destroyed objects stay in the list for now.
    // RunningBar in the message code skips such pending children.
    for (size_t i = 0; i < o->childCount(); ++i) o->child(i)->destroy();
}

void playParticles(engine::Handle h) {
    engine::SceneObject* o = Modules::Resolve(h);
    if (!o) return;
    std::vector<engine::ParticleEmitter*> emitters;
    o->getComponentsInChildren(emitters);
    for (engine::ParticleEmitter* e : emitters) e->play();
}

// Shared by reset and revive, so no power-up carries over into a new or continued run.
void clearPowerUpFlags() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
}

void resetRunValues() {
    Modules::statusGame = StatusGame::menu;
    Modules::startBonusRoad = false;
    Modules::speedGame = 0.78f;
    Modules::speedAddMoreUse = 1;
    Modules::coinPlayer = 0;
    Modules::scorePlayer = 0;
    Modules::xPointPlayer = 1;
    Modules::numberXpoint = 1;
    clearPowerUpFlags();
    Modules::allowUseHoverbike = true;
    Modules::distanceEnemy = 1;
    // No revives yet, which makes the first one cost a single key.
    Modules::timeSaveMe = 0;
    Modules::totalMysteryBox = 0;
    Modules::pitchCoin = 0.95f;
    Modules::oldTime = 0;
    Modules::showScorePlay = false;
    Modules::runGameOverEffect = false;
    Modules::getPointFirst = false;
}

void resetGuidePanel() {
    engine::SceneObject* guide = Modules::Resolve(Modules::panelGameGuide);
    if (!guide) return;
    // Earlier tutorial steps may have hidden children, so all are shown again before the arrow and
    // the item icon get their first-step look.
    for (size_t i = 0; i < guide->childCount(); ++i) guide->child(i)->setActive(true);
    engine::ServiceSlot<GuidePrompt>::get().ShowGuideText("playSwipeLeft");
    if (engine::SceneObject* arrow = guide->findChild("ArrowGuide")) arrow->transform().setLocalEuler({0, 0, 0});
    engine::setImageShown(guide->findChild("IconItemBuy"), false);
}

void commonRevive() {
    send(Modules::mainCharacter, "ResetItemUse");
    // Sets the status to play and clears the power-up flags before the hero is told to restart. It
    // also counts the revive, so a free one raises the next price too.
    Modules::RebornGame();
    // ReStart also puts the hero's movement state back to run.
    send(Modules::mainCharacter, "ReStart");
    playParticles(Modules::parReborn);
    Modules::DestroyObstacles();
}
}  // namespace

void Modules::ResetGame() {
    resetRunValues();
    ResetMissions();
    ResetChallenge();
    setShown(panelCrackGlass, false);
    send(listResources, "CallStart");  // the rival-list loader refreshes the rivals
    // The tutorial panel too: a run left before its closing words went away must not carry them into the next.
    for (engine::Handle h : {panelHighScoreNow, panelViewEnemy, panelBonus, panelBGEffectBonus, panelTextEffectBonus,
                             panelTextEffectWinLose, parentResultOnline, panelGameGuide})
        setShown(h, false);
    // The panel was hidden just above and stays so; only its content and step return to the
    // beginning.
    if (gameGuide == "YES") {
        stepGuide = 0;
        resetGuidePanel();
    }
    destroyChildren(containButtonBuy);
    // Timer bars left from the last run are removed, since their power-ups were cleared in
    // resetRunValues.
    destroyChildren(containMesItems);
    // The multiplier was reset to 1 above, so this shows "x1".
    std::string multiplier = "x";
    multiplier += std::to_string(xPointPlayer);
    engine::setTextOf(Resolve(textXPointPlay), multiplier);
    send(poolOthers, "ResetAllItems");
    startViewOnline = false;
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1;
    clearPowerUpFlags();
    // A revived run continues with distance 2, while a fresh one starts with 1.
    distanceEnemy = 2;
    timeSaveMe += 1;
    setShown(panelCrackGlass, false);
    runGameOverEffect = false;
    getPointFirst = false;
}

// The price doubles with each revive: counts 0, 1 and 3 give 1, 2 and 8 keys, and 30 gives
// 1073741824, the last power of two an int can hold.
int Modules::RevivePrice() {
    // 2^31 and beyond, and a count below 0 that only a damaged value gives, cannot be paid.
    return timeSaveMe >= 0 && timeSaveMe < 31 ? 1 << timeSaveMe : kPriceOutOfReach;
}

bool Modules::HandleReborn() {
    int price = RevivePrice();
    // After three revives the price is 8, so 7 keys return false with nothing changed. The price
    // is taken before commonRevive, which raises the count.
    if (price == kPriceOutOfReach || totalKey < price) return false;
    totalKey -= price;
    SaveKey();
    commonRevive();
    return true;
}

void Modules::RebornInstance() { commonRevive(); }

void Modules::DestroyObstacles() {
    engine::SceneObject* hero = Resolve(mainCharacter);
    if (!hero) return;
    // The cleared radius grows with speed, because a faster hero reaches obstacles sooner. At the
    // starting speed of 0.78 it is 78 percent of rangeReborn.
    engine::ServiceSlot<ObstacleSweep>::get().ClearAround(hero->transform().position(), rangeReborn * speedGame);
}

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    // The run's coins are not zeroed here but in ResetGame, so a run must be ended only once
    // between two resets.
    totalCoin += coinPlayer;
    SaveCoin();
    SaveStockItems();
    // Only a higher score is a record; an equal one goes to the boxes or results.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        SwitchPage(containMainGame, containHighScore);
    } else {
        OpenBoxesOrResults(containMainGame);
    }
}

// Must stay in step with HandleGameOver: a value that has to survive a run needs saving in both.
// The page and showScorePlay stay untouched here.
void Modules::KeepRunEnd() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
    }
    totalCoin += coinPlayer;
    SaveCoin();
    SaveStockItems();
}

void Modules::CheckShowAds() {
    // With timeShowInterstitial at 5 the limit is 3: from 0, three calls only count and the fourth
    // shows the ad. At 2 or less each call shows one.
    if (runTimeShowInterstitial < timeShowInterstitial - 2) {
        ++runTimeShowInterstitial;
        return;
    }
    engine::ServiceSlot<Advertising>::get().ShowMediationInterstitial();
    runTimeShowInterstitial = 0;
}

void Modules::UpdateIndexRunTerrain() {
    std::optional<TrackPoint> point = engine::ServiceSlot<TrackPositionSource>::get().GetPointRunTerrain();
    // Without a usable point the last saved position stays. A position of -0.4 rounds to zero and
    // is accepted, while -0.6 rounds to -1 and is refused.
    if (!point || std::nearbyint(point->position) < 0) return;
    indexTypeTerrain = static_cast<int>(std::nearbyint(point->scene));
    indexRunTerrain = static_cast<int>(std::nearbyint(point->position));
    pointRunTerrain = point->z;
    pointHeroTerrain = point->ground;
    listCodeTerrain = point->listCodeTerrain;
    // All five values are written together, so the stored position describes one and the same
    // place.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

void Modules::SetAllowHoverbike(bool valueSet) {
    // An unchanged value ends the call before the buttons are searched.
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    engine::SceneObject* buttons = Resolve(containButtonBuy);
    if (!buttons) return;
    for (size_t i = 0; i < buttons->childCount(); ++i) {
        engine::SceneObject* button = buttons->child(i);
        bool isHeadStart = false;
        // The button is recognised by its code component and not by its name or place. One
        // matching component is enough.
        for (const auto& c : button->components())
            if (auto* code = dynamic_cast<const ItemButtonCode*>(c.get())) isHeadStart |= code->ButtonCode() == "headStart";
        engine::SceneObject* lock = isHeadStart ? button->findChild("IconLock") : nullptr;
        if (!lock) continue;
        // The lock is the opposite of the permission: visible while use is not allowed, together
        // with its children.
        engine::setImageShown(lock, !valueSet);
        for (size_t j = 0; j < lock->childCount(); ++j) lock->child(j)->setActive(!valueSet);
    }
}
