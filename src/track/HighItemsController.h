#pragma once
// The trail of coins and pickups in the sky while the hero flies (jetpack,
// trampoline jump, hoverbike), and the small pools of pickup effects. Lives on
// the persistent pool object; its coins ride on the last visible segment.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class TerrainController;

class HighItemsController : public engine::ComponentOf<HighItemsController> {
public:
    std::string_view typeName() const override { return "HighItemsController"; }
    static void RegisterOperations(engine::Operations<HighItemsController>& ops);
    void onAttach() override;
    void fixedUpdate(float step) override;

    void ResetAllItems();
    void PlayEffectCoin(engine::SceneObject& parent);
    void PlayEffectEatCoins(engine::Vec3 pointShow);
    void PlayEffectEatItems(engine::Vec3 pointShow);

    float heighItems = 27.0f;
    float farMaxItems = 50.0f;
    engine::Vec2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<engine::SceneObject*> listCoins;
    std::vector<engine::SceneObject*> listItems;
    std::vector<engine::SceneObject*> listParCoins;
    std::vector<engine::SceneObject*> listParEatCoins;
    std::vector<engine::SceneObject*> listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;
    // The track whose last visible segment carries the trail; set when the track starts.
    TerrainController* terrain = nullptr;

private:
    void Place(engine::SceneObject& o, float x);
    void StartLaneRun();
    void PlaceNextCoin();
    void PlacePickups(bool trampoline);
    static engine::SceneObject* FirstIdle(const std::vector<engine::SceneObject*>& effects);

    std::vector<engine::SceneObject*> candidates_;
};
