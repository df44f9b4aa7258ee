/*
 * Hides active pickups and obstacles that reach into a given sphere. ClearAround walks both
 * content lists of every shown segment, then the sky coins and items if their pool exists, and
 * passes each object to Clear. Clear resets an object before deactivating it and treats pickups
 * and obstacles differently.
 */
#include "track/TrackSweep.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace {

// Whether the box of a part (a unit box scaled by its transform) reaches into the sphere.
bool Touches(const engine::SceneObject& o, engine::Vec3 center, float radius) {
    // An approximation by a sphere of half the longest side: scale (1, 2, 4) and radius 3 give a
    // reach of 5. Squared lengths spare the square root.
    engine::Vec3 s = o.transform().lossyScale();
    float reach = radius + 0.5f * std::max({s.x, s.y, s.z});
    engine::Vec3 d = o.transform().position() - center;
    return d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach;
}

bool Kept(TypeItems t) { return t == TypeItems::nextGate || t == TypeItems::startTunner || t == TypeItems::endTunner; }

}  // namespace

void TrackSweep::Clear(engine::SceneObject& content, engine::Vec3 center, float radius) {
    if (!content.activeInHierarchy()) return;
    if (auto* item = content.getComponent<ItemInformation>()) {
        if (!Kept(item->typeItem) && Touches(content, center, radius)) {
            item->ResetItem();
            content.setActive(false);
        }
        return;
    }
    // The buffer is a member so that its storage is reused from one object to the next.
    parts_.clear();
    content.getComponentsInChildren(parts_);
    for (BarrierInformation* part : parts_) {
        // One touching part is enough to take down its whole parent obstacle, after which the
        // remaining parts need no test. A protected part is merely skipped, so another part can
        // still trigger the removal.
        if (part->neverDestroy || !part->parentBarrier || !Touches(part->object(), center, radius)) continue;
        if (auto* barrier = part->parentBarrier->getComponent<BarrierController>()) barrier->ResetBarrier();
        part->parentBarrier->setActive(false);
        return;
    }
}

void TrackSweep::ClearAround(engine::Vec3 center, float radius) {
    for (TerrainInformation* segment : track_.listShowTerrain) {
        for (engine::SceneObject* o : segment->listDisplays) Clear(*o, center, radius);
        for (engine::SceneObject* o : segment->listInsteads) Clear(*o, center, radius);
    }
    engine::SceneObject* others = Modules::Resolve(Modules::poolOthers);
    if (auto* sky = others ? others->getComponent<HighItemsController>() : nullptr) {
        for (engine::SceneObject* o : sky->listCoins) Clear(*o, center, radius);
        for (engine::SceneObject* o : sky->listItems) Clear(*o, center, radius);
    }
}
