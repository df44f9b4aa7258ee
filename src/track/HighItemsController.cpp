/*
 * Lays a trail of coins at the far end of the sky while the hero flies, one coin whenever the
 * newest has moved far enough towards him. Objects come from fixed lists, where an inactive one is
 * free to use. The trail swings between the middle lane and the sides, and about halfway to the
 * shortest run length it may place pickups in the other lanes. The effect methods share the same
 * idea of reuse: they play the first idle effect and do nothing when all are busy.
 */
#include "track/HighItemsController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "track/ContentDecision.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TrackServices.h"

namespace {

constexpr float kLaneSpacing = 5.0f;

// Null counts as not hidden, so empty list slots are never chosen for placing.
bool Hidden(const engine::SceneObject* o) { return o && !o->activeSelf(); }

// In the default rounding mode halves go to the even number: 7.5 gives 8 and 6.5 gives 6.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void HighItemsController::RegisterOperations(engine::Operations<HighItemsController>& ops) {
    ops.add("ResetAllItems", &HighItemsController::ResetAllItems);
}

void HighItemsController::onAttach() {
    // The candidates never outnumber listItems, so PlacePickups can fill the list without
    // allocating as long as listItems has not grown since.
    candidates_.reserve(listItems.size());
    enableFixedUpdate();
}

void HighItemsController::ResetAllItems() {
    for (auto* list : {&listCoins, &listItems})
        for (engine::SceneObject* o : *list)
            if (o) o->setActive(false);
}

void HighItemsController::Place(engine::SceneObject& o, float x) {
    o.setActive(true);
    o.transform().setPosition({x, heighItems, farMaxItems});
    if (auto* item = o.getComponent<ItemInformation>()) item->CallStart();
    // Parented to the last segment, the object moves along with the track without code of its own.
    if (engine::SceneObject* last = terrain ? terrain->LastShownTerrain() : nullptr) o.setParent(last, true);
}

void HighItemsController::StartLaneRun() {
    // The upper bound is exclusive, so the default range gives runs of 15 to 29.
    totalCoinLane = engine::Random::global().range(RoundEven(rangeChange.x), RoundEven(rangeChange.y));
    runCoinLane = 1;
}

void HighItemsController::fixedUpdate(float) {
    if (Modules::statusGame != StatusGame::play || listCoins.empty()) return;
    if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
        // The lock makes the clearing happen once when the flight ends instead of on every step on
        // the ground.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    engine::SceneObject* last = listCoins[static_cast<size_t>(oldIndexCoins) % listCoins.size()];
    // A hidden newest coin cannot serve as a measure of distance, so the trail starts afresh with
    // that coin at the far end.
    if (Hidden(last)) {
        Place(*last, static_cast<float>(indexLane) * kLaneSpacing);
        StartLaneRun();
        return;
    }
    // With the defaults the next coin waits until the newest has come from z 50 down to 45.
    if (last->transform().position().z > farMaxItems - distance) return;
    PlaceNextCoin();
}

void HighItemsController::PlaceNextCoin() {
    size_t next = 0;
    while (next < listCoins.size() && !Hidden(listCoins[next])) ++next;
    if (next == listCoins.size()) return;
    float x = static_cast<float>(indexLane) * kLaneSpacing;
    // The first coin after a lane change sits halfway, at 2.5 or -2.5. One of the two lanes is
    // always the middle, 0, so the non-zero one gives the side.
    if (oldLane != indexLane) {
        x = 0.5f * kLaneSpacing * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Place(*listCoins[next], x);
    oldIndexCoins = static_cast<int>(next);
    runCoinLane += 1;
    // With a minimum run of 15 this is count 8, which every run passes because it lasts at least
    // 15.
    if (runCoinLane == RoundEven(0.5f * rangeChange.x)) {
        bool trampoline = Modules::useJumper;
        // A trampoline jump always tries for pickups; otherwise the default 5 gives a chance of 5
        // in 100.
        if (trampoline || content_decision::DrawPercent() < percentItems) PlacePickups(trampoline);
    }
    if (runCoinLane >= totalCoinLane) {
        oldLane = indexLane;
        indexLane = indexLane == 0 ? (engine::Random::global().range(0, 2) == 0 ? -1 : 1) : 0;
        StartLaneRun();
    }
}

void HighItemsController::PlacePickups(bool trampoline) {
    candidates_.clear();
    for (engine::SceneObject* o : listItems) {
        if (!Hidden(o)) continue;
        auto* item = o->getComponent<ItemInformation>();
        bool flightPower = item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike);
        // Jetpack and hoverbike are offered only on a trampoline jump, not to a hero who is
        // already using one of them.
        if (trampoline || !flightPower) candidates_.push_back(o);
    }
    engine::Random& random = engine::Random::global();
    int lanes[2] = {0, 0};
    int count = trampoline || random.range(0, 2) == 0 ? 2 : 1;
    // Two pickups fill both lanes the coins leave free: coins at -1 give lanes 0 and 1. A single
    // one goes to the middle, or to a random side when the coins hold the middle.
    if (count == 2) {
        lanes[0] = indexLane == -1 ? 0 : -1;
        lanes[1] = indexLane == 1 ? 0 : 1;
    } else {
        lanes[0] = indexLane != 0 ? 0 : (random.range(0, 2) == 0 ? -1 : 1);
    }
    // With too few free pickups none is placed, not even one of a pair.
    if (candidates_.size() < static_cast<size_t>(count)) return;
    for (int i = 0; i < count; ++i) {
        size_t pick = static_cast<size_t>(random.range(0, static_cast<int>(candidates_.size())));
        engine::SceneObject* o = candidates_[pick];
        // Removing the pick keeps the second draw from placing the same object again.
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(pick));
        Place(*o, static_cast<float>(lanes[i]) * kLaneSpacing);
    }
}

namespace {

engine::ParticleEmitter* EmitterOf(engine::SceneObject& effect) {
    return effect.getComponentInChildren<engine::ParticleEmitter>(true);
}

void Replay(engine::SceneObject& effect) {
    effect.setActive(true);
    if (engine::ParticleEmitter* p = EmitterOf(effect)) p->play();
}

}  // namespace

engine::SceneObject* HighItemsController::FirstIdle(const std::vector<engine::SceneObject*>& effects) {
    for (engine::SceneObject* e : effects) {
        if (!e) continue;
        engine::ParticleEmitter* p = EmitterOf(*e);
        if (!e->activeInHierarchy() || !p || !p->isPlaying()) return e;
    }
    return nullptr;
}

void HighItemsController::PlayEffectCoin(engine::SceneObject& parent) {
    engine::SceneObject* e = FirstIdle(listParCoins);
    if (!e) return;
    // A burst is born at once and its particles live in world space, so the
    // effect need not ride under the coin: placing it there looks the same and
    // spares a re-parenting (and its allocation) per revealed coin.
    e->transform().setPosition(parent.transform().position());
    Replay(*e);
}

void HighItemsController::PlayEffectEatCoins(engine::Vec3 pointShow) {
    engine::SceneObject* e = FirstIdle(listParEatCoins);
    // With no idle effect the PlayCoin feedback is skipped as well.
    if (!e) return;
    e->transform().setPosition(pointShow);
    Replay(*e);
    engine::ServiceSlot<TrackFeedback>::get().PlayCoin();
}

void HighItemsController::PlayEffectEatItems(engine::Vec3 pointShow) {
    engine::SceneObject* e = FirstIdle(listParEatItems);
    if (!e) return;
    e->transform().setPosition(pointShow);
    Replay(*e);
    engine::ServiceSlot<TrackFeedback>::get().PlayItem();
}
