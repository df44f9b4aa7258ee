#include "core/LoadDataGame.h"

#include <algorithm>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"

void LoadDataGame::onAttach() {
    world().time().setTimeScale(1);
    engine::PreferenceStore& store = SaveLoadData::Store();
    // Clamped before counting on: a stored 2147483647 must not overflow.
    int launches = std::clamp(store.getInt("SaveTotalUseGame", 0), 0, kMaxLaunchCount);
    if (launches == 0) {
        // The free-hoverboard and free-key offers start their wait at the first launch.
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    Modules::totalUseGame = std::min(launches + 1, kMaxLaunchCount);
    store.setInt("SaveTotalUseGame", Modules::totalUseGame);
    SaveLoadData::Commit();
    Modules::LoadDataSave();
    Modules::listResources = listResources;
    engine::ServiceSlot<Advertising>::get().InitializeMediation();
}
