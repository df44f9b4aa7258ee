#pragma once
// The descriptor of one track segment (template and pooled instance): its
// code, length and alternatives for sequencing, and its content lists with
// the reset that decides them afresh each time the segment is laid.
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

class TerrainInformation : public engine::ComponentOf<TerrainInformation> {
public:
    std::string_view typeName() const override { return "TerrainInformation"; }
    static void RegisterOperations(engine::Operations<TerrainInformation>& ops);
    void onAttach() override { enableUpdate(); }
    void update(float dt) override;
    void onCloned(const engine::CloneMap& map) override;

    // Gathers the content of a freshly built pool instance.
    void GetStart();
    // Puts the contents right when the segment is laid; handleSafe spreads it over frames.
    void Restart(bool handleSafe);

    // Sequencing
    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;

    // Content
    engine::SceneObject* objectTwoSide = nullptr;
    engine::SceneObject* objectTwoSideLow = nullptr;  // shown instead of objectTwoSide at low effects
    engine::SceneObject* containDisplays = nullptr;
    engine::SceneObject* containInsteads = nullptr;
    engine::SceneObject* coinDisplays = nullptr;
    engine::SceneObject* coinInsteads = nullptr;
    std::vector<engine::SceneObject*> listObjectChilds;
    std::vector<engine::SceneObject*> listDisplays;
    std::vector<engine::SceneObject*> listInsteads;
    std::vector<engine::Vec3> listOriginPointDisplays;
    std::vector<engine::Vec3> listOriginPointInsteads;
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 10;

private:
    void ResetInstead(size_t i);
    void ResetDisplay(size_t i);
    // One step of the spread reset; false once it has ended.
    bool ResetStep();
};
