#pragma once
// The pool of every segment any terrain scene can show, built one instance per
// physics step behind the loading screen. Lives on a persistent object until
// the process ends; instances are only ever shown, hidden and moved.
#include <vector>

#include "core/LoadingWork.h"
#include "platform/scene/Component.h"
#include "track/ListCodeTerrain.h"
#include "track/ListUseTerrain.h"

class CreatePoolTerrains : public engine::ComponentOf<CreatePoolTerrains>, public LoadingWork {
public:
    std::string_view typeName() const override { return "CreatePoolTerrains"; }
    static void RegisterOperations(engine::Operations<CreatePoolTerrains>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;

    void CallStart() override;
    // Fraction of the pool built, 0..1.
    float GetPercent() const override;

    std::vector<engine::SceneObject*> listTypeTerrain;  // templates carrying a TerrainInformation
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<engine::SceneObject*> listTerrainNow;

private:
    engine::SceneObject* BuildOne(const std::string& code);
};
