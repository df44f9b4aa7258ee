/*
 * Gathers a segment's content objects into a list of displays and a list of substitutes, and puts
 * both back to their starting state. GetStart fills the lists and records each object's local
 * position at the same index, so it has to run before Restart. Restart either resets everything at
 * once or only arms a spread reset, which update then advances through ResetStep.
 */
#include "track/TerrainInformation.h"

#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace {

bool IsContent(const engine::SceneObject& o) {
    return o.getComponent<BarrierController>() || o.getComponent<ItemInformation>();
}

void AddChildren(const engine::SceneObject* parent, std::vector<engine::SceneObject*>& out) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->child(i));
}

void AddGrandchildren(const engine::SceneObject* parent, std::vector<engine::SceneObject*>& out) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) AddChildren(parent->child(i), out);
}

}  // namespace

void TerrainInformation::RegisterOperations(engine::Operations<TerrainInformation>& ops) {
    ops.add("GetStart", &TerrainInformation::GetStart);
    ops.add("Restart", &TerrainInformation::Restart);
}

// The object pointers held by this component all go through the map, so a new pointer field has to
// be added here too.
void TerrainInformation::onCloned(const engine::CloneMap& map) {
    for (engine::SceneObject** p : {&objectTwoSide, &objectTwoSideLow, &containDisplays, &containInsteads, &coinDisplays, &coinInsteads})
        map.remap(*p);
    for (auto* list : {&listObjectChilds, &listDisplays, &listInsteads})
        for (engine::SceneObject*& o : *list) map.remap(o);
}

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    AddChildren(containDisplays, listDisplays);
    AddChildren(containInsteads, listInsteads);
    // One level deeper than the plain containers: the coins are children of the container's
    // children.
    AddGrandchildren(coinDisplays, listDisplays);
    AddGrandchildren(coinInsteads, listInsteads);
    for (engine::SceneObject* o : listObjectChilds) {
        if (!o) continue;
        // A listed child with a descriptor is content itself; without one it counts as a holder,
        // and its direct children are taken instead.
        if (IsContent(*o)) listDisplays.push_back(o);
        else AddChildren(o, listDisplays);
    }
    for (engine::SceneObject* o : listDisplays)
        if (!IsContent(*o))
            engine::logError("segment {}: content object '{}' has neither an item nor an obstacle descriptor",
                             codeTerrain, o->name());
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();
    for (engine::SceneObject* o : listDisplays) listOriginPointDisplays.push_back(o->transform().localPosition());
    for (engine::SceneObject* o : listInsteads) listOriginPointInsteads.push_back(o->transform().localPosition());
}

void TerrainInformation::ResetInstead(size_t i) {
    listInsteads[i]->transform().setLocalPosition(listOriginPointInsteads[i]);
    listInsteads[i]->setActive(false);
}

void TerrainInformation::ResetDisplay(size_t i) {
    engine::SceneObject& o = *listDisplays[i];
    o.transform().setLocalPosition(listOriginPointDisplays[i]);
    o.setActive(true);
    if (auto* barrier = o.getComponent<BarrierController>()) barrier->CallStart();
    else if (auto* item = o.getComponent<ItemInformation>()) item->CallStart();
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectTwoSide) objectTwoSide->setActive(Modules::reducedEffect != 2);
    if (objectTwoSideLow) objectTwoSideLow->setActive(Modules::reducedEffect == 2);
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Cancels a spread reset that is still under way, which would otherwise go on in later
    // updates.
    startReset = false;
    // Substitutes come before displays, so whatever a display's CallStart does to a substitute is
    // not undone by ResetInstead. ResetStep keeps the same order.
    for (size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
}

bool TerrainInformation::ResetStep() {
    if (typeReset == 0) {
        if (static_cast<size_t>(runReset) < listInsteads.size()) {
            ResetInstead(static_cast<size_t>(runReset++));
        } else {
            // Changing lists uses up a step. With 3 substitutes, 12 displays and 10 steps per
            // update, the first update handles 3 substitutes, the change and 6 displays; the
            // second does the other 6 and ends.
            typeReset = 1;
            runReset = 0;
        }
        return true;
    }
    if (static_cast<size_t>(runReset) < listDisplays.size()) {
        ResetDisplay(static_cast<size_t>(runReset++));
        return true;
    }
    startReset = false;
    return false;
}

void TerrainInformation::update(float) {
    for (int step = 0; startReset && step < handelPerTime; ++step)
        if (!ResetStep()) break;
}
