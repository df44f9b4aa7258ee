/*
 * Decides whether a pickup appears, then runs it step by step until it is passed or reset.
 * CallStart applies the gates and the percentage draw, and sets startNow, without which
 * fixedUpdate does nothing. Coins and high pickups start with their children hidden and
 * checkShowItems set; UpdateShowItems later reveals them once. Challenge and mission pickups get a
 * model copy in meshShow, which the hiding and revealing of children leaves alone.
 */
#include "track/ItemInformation.h"

#include "core/Modules.h"
#include "platform/core/ServiceSlot.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/ContentDecision.h"
#include "track/HighItemsController.h"
#include "track/TrackServices.h"

namespace {

// How far behind the hero a coin can still be touched or pulled in.
constexpr float kOutOfReach = 2.0f;

// Without a hero the track origin stands in, so the distance checks still work.
float HeroZ() {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    return hero ? hero->transform().position().z : 0.0f;
}

}  // namespace

void ItemInformation::Hide() { object().setActive(false); }

void ItemInformation::RegisterOperations(engine::Operations<ItemInformation>& ops) {
    ops.add("CallStart", &ItemInformation::CallStart);
    ops.add("ResetItem", &ItemInformation::ResetItem);
}

// DressModel destroys whatever meshShow points at, so a clone still holding its source's pointer
// would destroy the source's model.
void ItemInformation::onCloned(const engine::CloneMap& map) {
    map.remap(objectOther);
    map.remap(pointFllow);
    map.remap(meshShow);
}

// The gates come before the draw, and a pickup they refuse hides without offering its substitute;
// only a lost draw does that.
void ItemInformation::CallStart() {
    using namespace content_decision;
    if (IsTutorialRun() || !StateAllows(transform().position().z)) return Hide();
    if (FlyingHigh() && !heightItem) return Hide();
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return Hide();
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return Hide();
    // Draws run from 0 to 99, so 100 shows the pickup every time, 0 never, and 30 for draws 0 to
    // 29.
    if (DrawPercent() >= percentShow) {
        if (objectOther) ShowInstead(*objectOther);
        return Hide();
    }
    object().setActive(true);
    if (typeItem == TypeItems::coin || heightItem) {
        SetChildrenActive(false);
        checkShowItems = true;
    }
    // Only a challenge pickup can clear this, when no entry is left to collect or its model is
    // absent.
    bool dressed = true;
    if (typeItem == TypeItems::challenge)
        dressed = DressChallenge();
    else if (typeItem == TypeItems::missions)
        DressModel(engine::ServiceSlot<PickupModels>::get().MissionModel(Modules::indexItemMissions));
    startNow = true;
    if (!dressed) Hide();
}

// The number of entries collected so far is the index of the next one required: with two
// collected, the pickup carries entry 2, the third.
bool ItemInformation::DressChallenge() {
    size_t next = Modules::listTextColect.size();
    if (next >= Modules::listTextRequire.size()) return false;
    valueText = Modules::listTextRequire[next];
    indexText = static_cast<int>(next);
    return DressModel(engine::ServiceSlot<PickupModels>::get().ChallengeModel(valueText));
}

bool ItemInformation::DressModel(const engine::SceneObject* model) {
    if (meshShow) meshShow->destroy();
    // Cleared before the early return, so a missing model cannot leave a pointer to the destroyed
    // copy.
    meshShow = nullptr;
    meshAngle_ = 0;
    if (!model) return false;
    meshShow = &world().instantiate(*model, engine::World::Placement{&object(), {}, {}, false});
    meshShow->setActive(true);
    return true;
}

// Leaves the object active and keeps its model; clearing startNow stops the spin, the hiding and
// the reveal until the next CallStart.
void ItemInformation::ResetItem() {
    startNow = false;
    meshAngle_ = 0;
    if (meshShow) meshShow->transform().setLocalRotation(engine::Quat{});
}

void ItemInformation::SetChildrenActive(bool on) {
    for (size_t i = 0; i < object().childCount(); ++i) {
        engine::SceneObject* c = object().child(i);
        if (c != meshShow) c->setActive(on);
    }
}

void ItemInformation::fixedUpdate(float step) {
    if (!startNow) return;
    if (meshShow && meshShow->activeSelf()) {
        meshAngle_ += speedRotate * step;
        meshShow->transform().setLocalEuler({0, meshAngle_, 0});
    }
    float z = transform().position().z;
    if (Modules::statusGame == StatusGame::play && z <= -Modules::rangeHireBack) return Hide();
    // A coin left above or beside the hero would sweep through the camera, just
    // behind, and fill the picture on its way to being hidden: once out of
    // reach its visible part goes.
    if (typeItem == TypeItems::coin && z <= HeroZ() - kOutOfReach) return SetChildrenActive(false);
    if (typeItem == TypeItems::coin || heightItem) UpdateShowItems();
}

// A waiting ground coin stays hidden while the hero flies and can still appear after the landing
// if it is ahead. High pickups need flight or the jumper.
void ItemInformation::UpdateShowItems() {
    if (!checkShowItems || magnetPull) return;
    bool flying = content_decision::FlyingHigh();
    if (!heightItem && flying) return;
    if (heightItem && !(flying || Modules::useJumper)) return;
    float z = transform().position().z;
    // The far limit is a track position, not a distance from the hero; the near limit is the hero,
    // so nothing is revealed once level with or behind it.
    if (z > Modules::rangeShowCoin || z <= HeroZ()) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play) {
        if (engine::SceneObject* pool = Modules::Resolve(Modules::poolOthers))
            if (auto* sky = pool->getComponent<HighItemsController>()) sky->PlayEffectCoin(object());
    }
    SetChildrenActive(true);
    checkShowItems = false;
}
