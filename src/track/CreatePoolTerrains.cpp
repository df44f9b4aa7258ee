/*
 * Builds the segment pool gradually: CallStart counts the codes and arms the work, then each
 * physics step clones one template until runTime reaches totalObject. The cursor indexI, indexJ
 * walks scenes and their codes, and finished scenes move from listTerrainNow to listUseTerrain.
 */
#include "track/CreatePoolTerrains.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/TerrainInformation.h"

void CreatePoolTerrains::RegisterOperations(engine::Operations<CreatePoolTerrains>& ops) {
    ops.add("CallStart", &CreatePoolTerrains::CallStart);
}

void CreatePoolTerrains::CallStart() {
    indexI = indexJ = 0;
    totalObject = runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // An empty catalogue is complete at once rather than a division by zero.
    if (totalObject == 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

engine::SceneObject* CreatePoolTerrains::BuildOne(const std::string& code) {
    for (engine::SceneObject* t : listTypeTerrain) {
        auto* info = t ? t->getComponent<TerrainInformation>() : nullptr;
        if (!info || info->codeTerrain != code) continue;
        engine::SceneObject& made = world().instantiate(*t, &object());
        // GetStart runs while the instance is active; afterwards it is hidden, which marks it as
        // free to lay.
        made.setActive(true);
        made.getComponent<TerrainInformation>()->GetStart();
        made.setActive(false);
        return &made;
    }
    engine::logError("no segment template has the code '{}' (scene {}, position {}); add content/track/segments/{}.json",
                     code, indexI, indexJ, code);
    return nullptr;
}

void CreatePoolTerrains::fixedUpdate(float) {
    if (!mesStart || runTime >= totalObject) return;
    // An empty scene still gets an entry, keeping indices equal in both scene lists. The loop
    // finds a non-empty scene because runTime is below totalObject.
    while (indexI < static_cast<int>(listSceneTerrain.size()) && listSceneTerrain[indexI].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        ++indexI;
    }
    const std::vector<std::string>& codes = listSceneTerrain[indexI].listTerrain;
    // A null from BuildOne is stored and counted too, so entry i stays code i and progress still
    // reaches 1.
    listTerrainNow.push_back(BuildOne(codes[indexJ]));
    ++runTime;
    if (++indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        ++indexI;
        indexJ = 0;
    }
}
