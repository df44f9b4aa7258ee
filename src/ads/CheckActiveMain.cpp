/*
 * Passes scene events on to two places: attaching or starting a component starts the ad mediation,
 * and enabling or disabling CheckActiveMain switches the terrain pool, which is left alone when
 * Modules resolves none.
 */
#include "ads/CheckActiveMain.h"

#include "core/Advertising.h"
#include "core/Modules.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"

namespace {
void ShowTerrainPool(bool shown) {
    if (engine::SceneObject* pool = Modules::Resolve(Modules::poolTerrains)) pool->setActive(shown);
}
}  // namespace

void CheckActiveMain::onAttach() { engine::ServiceSlot<Advertising>::get().InitializeMediation(); }
void CheckActiveMain::onEnable() { ShowTerrainPool(true); }
void CheckActiveMain::onDisable() { ShowTerrainPool(false); }

void InitializeAdMediation::onStart() { engine::ServiceSlot<Advertising>::get().InitializeMediation(); }
