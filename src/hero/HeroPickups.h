#pragma once
// The hero's pickups and power-ups: collects what its trigger touches, counts
// coins, keys and stock items, and runs every timed power-up (hoverboard,
// power sneakers, magnet, score multiplier) and flight (jetpack, trampoline
// jump, hoverbike) with its model on the hero and its timer bar, plus the
// balloon teleport, the bonus road and the hoverbike lock under ceilings.
// Lives on the hero's object beside the movement controller (HeroMoves).
#include <string>

#include "core/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Collider;
}
class HeroMoves;

class HeroPickups : public engine::ComponentOf<HeroPickups> {
public:
    std::string_view typeName() const override { return "HeroPickups"; }
    static void RegisterOperations(engine::Operations<HeroPickups>& ops);
    void onAttach() override;
    // A hero replaced mid-flight leaves no speed lines running.
    void onDetach() override { RemoveEffectItemFly(); }
    void onTriggerEnter(engine::Collider& other) override;

    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    // The tutorial's last step is a press of the head-start button, which ends it; at its other steps the
    // press is taken and does nothing. False when the press goes on to use a head start.
    bool GuideTakesHeadStart();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveProgress(TypeItems codeItem);
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void ResetItemUse();
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();
    // Called every frame at the top of the bonus-road lift.
    void BonusRoadAtTop();
    void SetBalloonState();
    void ResetTelopertState();
    void ShowSmokeEffect();
    void DestroyObstacleDelay();
    // Clears the obstacles where the hero came down from a balloon, now and once more shortly after.
    void SweepAfterBalloon();
    void CheckCeintBlock();
    void UpdateXPoint();
    void AudoHideChallenge();
    void SetBackObjectFollow();
    // Hands the end of the tutorial to the main page.
    void RemoveGuide();

    // The character's body type: picks the attachment entries of the models.
    std::string codeBody = "N01";
    std::string valueChallenge;
    int indexChallenge = -1;
    engine::Handle itemCamera;
    engine::Handle itemCameraParent;  // the segment the gate came from, which gets it back
    engine::Handle skisHide;
    engine::Handle skisNow;
    // The hoverboard template this character rides; none: the one in use (Modules::codeSkisUse).
    engine::Handle mySkis;
    bool overBonusRoad = false;
    bool hideMeshBonus = false;

    static constexpr float kPopupSeconds = 0.3f;
    static constexpr float kGateSeconds = 2.0f;
    static constexpr float kBonusCheckSeconds = 0.1f;
    static constexpr float kCeilingCheckSeconds = 0.5f;
    static constexpr float kBonusDropForce = 7.0f;

private:
    HeroMoves& Moves() const;
    void Collect(engine::SceneObject& touched);
    bool RunStockItem(TypeItems codeItem, bool useBuy);
    void RunPowerUp(TypeItems codeItem);
    void RunFlight(TypeItems codeItem, float pointXItems);
    void StartFlight(TypeItems codeItem);
    void RunScoreMultiplier();
    void RunChallenge();
    void StartBonusRoad(float pointXItems);
    void EatBonusBox();
    void ShowTimerBar(TypeItems codeItem, size_t iconIndex) const;
    void HideSkisForFlight();
    void EndFlightsForBalloon();
    void ShowAddPoint(int points);
    bool GuideTakesDoubleTap();
    void FinishGuide();
    // The hoverboard template to ride: `mySkis`, else the one of the hoverboard code in use.
    const engine::SceneObject* MySkis() const;
    void AttachModel(engine::Handle model, const char* name, bool autoScale) const;
    void RemoveModel(std::string_view name) const;
    void SetCoinText() const;
};
