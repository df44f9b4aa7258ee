#pragma once
// The endless track: keeps a short chain of pooled segments ahead of the hero,
// moves it towards the hero after all other per-frame updates, recycles what
// fell behind, adds the distance score, ramps the game speed, plays the crash
// recoil, switches between normal and bonus scenes and remembers where the
// track stood for the next menu. One instance, on the main camera object.
#include <memory>
#include <string>
#include <vector>

#include "core/TrackPositionSource.h"
#include "platform/scene/Component.h"

class CreatePoolTerrains;
class TerrainInformation;
class TrackSweep;

class TerrainController : public engine::ComponentOf<TerrainController>, public TrackPositionSource {
public:
    std::string_view typeName() const override { return "TerrainController"; }
    static void RegisterOperations(engine::Operations<TerrainController>& ops);
    void onAttach() override;
    void onStart() override;
    void onDetach() override;
    void lateUpdate(float dt) override;

    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void AddNewTerrain(bool handleSafe);
    // Where the track stands, for the next menu; a negative position means
    // it cannot be made menu-safe (nothing is then saved).
    std::optional<TrackPoint> GetPointRunTerrain() override;
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(const std::string& newSprite, const std::string& newName);
    void LoadImage(const std::string& url);
    // The segment new sky items ride on; null while the chain is empty.
    engine::SceneObject* LastShownTerrain() const;

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4, originMaxShowBack = 4;
    int runFront = 1;
    std::vector<TerrainInformation*> listShowTerrain;  // rearmost first
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15.0f;
    const engine::SceneObject* effectAvatar = nullptr;  // template of the pop-up
    engine::SceneObject* containEffectAvatar = nullptr;
    CreatePoolTerrains* poolTerrains = nullptr;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    float oldTimeEffect = 0, oldTimeLoad = 0;

private:
    const std::vector<engine::SceneObject*>* PoolOf(int scene) const;
    TerrainInformation* ChooseAlternative(const std::vector<engine::SceneObject*>& pool, int i,
                                          TerrainInformation* candidate);
    void FlipToForward(bool handleSafe);
    void HideChain();
    void RestoreShowCounts();
    void RunRecoil();
    void ShiftChain(float dz);
    void MoveChain(float d);
    void AddScore(float d);
    void UpdateScoreToBeat();
    void PassRival();

    std::shared_ptr<TrackSweep> sweep_;  // shared so that a copy of this component shares it
    long shownScore_ = -1;
    long shownGap_ = -1;
};
