#pragma once
// The chaser: replays the hero's path `timeDelayFollow` physics steps late,
// copying its jumps and falls; stands near and visible after a stumble, far
// and hidden otherwise; plays its end pose when the hero is caught or crashes.
// It never changes the run: the hero decides when it is caught. It restarts
// itself when a run starts and after a revive.
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Animation;
}
class ChasedHero;

class EnemyController : public engine::ComponentOf<EnemyController> {
public:
    std::string_view typeName() const override { return "EnemyController"; }
    static void RegisterOperations(engine::Operations<EnemyController>& ops);
    void onAttach() override;
    void onStart() override { PlayIdleStart(); }
    void onCloned(const engine::CloneMap& map) override;
    void fixedUpdate(float step) override;
    void update(float dt) override;

    // Puts the chaser back behind the hero; `firstStart` keeps the idle start clip playing.
    void ReStart(bool firstStart);
    void CallAniNew(const std::string& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    // Plays `clip` at `speedAni`; its length at that speed, 0 without player or clip.
    float CallAniMenu(const std::string& clip, float speedAni);
    void SetNearFarPoint(bool newPointX);
    void MoveNearFarFollow();
    void RunMoveNearFarFollow(float dt);
    void ShowMesh();
    void HideMesh();
    void PlayAnimation();
    void ReturnRunBasic();

    engine::Animation* aniEnemy = nullptr;
    std::string aniRun = "enemyRun", aniJump = "enemyJump", aniFall = "enemyFall", aniStan = "enemyStan",
                aniAttack = "enemyAttack", aniIdleStart = "enemyIdleStart";
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    engine::Vec3 detalPoint{};
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<engine::Vec3> stepHero;  // oldest first
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = -3.0f;
    float pointZFar = -9.0f;
    float pointX = 0.0f;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Handle myHero;  // the hero object (carrying a ChasedHero)
    engine::Vec3 pointNewEnemy{};
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    int sightCheckMove = 1;

    static constexpr float kFollowSharpness = 20;
    static constexpr float kNoCap = -1;

private:
    bool Paused() const;
    void PlayIdleStart();
    // Restarts behind the hero as a run begins (idle until play) and after a revive.
    void FollowRunStart();
    const ChasedHero* Hero(engine::SceneObject** heroObject = nullptr) const;
    void PlayEndPose();
    void Record();

    StatusGame seenStatus_ = StatusGame::menu;
};
