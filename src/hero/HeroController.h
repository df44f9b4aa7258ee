#pragma once
// The player character: lane changes, jumps, rolls and falls (scripted moves
// toward a target plus the rigid body's gravity), the choice of its clips, and
// its physics contacts with obstacles and the crashes they cause.
//
// The track moves toward the hero; the hero itself only moves in x and y and is
// held at z = 0. Its runtime state is public because the power-up, chaser and
// camera code of the hero read and write it as one component.
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "hero/HeroClips.h"
#include "hero/TypeAniRun.h"
#include "platform/math/Vec.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Animation;
class RigidBody;
class Collider;
}  // namespace engine
class BarrierInformation;
class HeroPickups;
class ChangeHeightFog;

class HeroController : public engine::ComponentOf<HeroController> {
public:
    std::string_view typeName() const override { return "HeroController"; }
    static void RegisterOperations(engine::Operations<HeroController>& ops);
    void onAttach() override;
    void onStart() override;
    void onDetach() override;
    void update(float dt) override;
    void onCloned(const engine::CloneMap& map) override;
    void onCollisionEnter(const engine::Collision& contact) override;
    void onCollisionExit(const engine::Collision& contact) override;

    // ---- Movement ----
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void JumpHero();
    void SetFallJumpHero();
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck) const;
    float GetGroundNear() const;
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void RemoveSpeedSlow();
    void GetCollWhenBack();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    void SetDoneMoveLeftRight();
    void SetDoneBackHero();
    void HandleOnTerrain();
    void AutoControlLast();
    void ReStart();
    void SetupShowMenu(int indexValue);
    // Takes off the props only the menu shows (`listObjectHide`), for the run or a hoverboard preview.
    void HideMenuProps();

    // ---- Balloon climb (started by the balloon clip's event) ----
    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();
    void HangFromBalloon();

    // ---- Animation ----
    void CallAniNew(const ClipName& clip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const ClipName& clip, float speedAni, bool loopAni);
    // The surprised start pose, fitted to the `seconds` the menu's start animation takes.
    void PlayStartClip(float seconds);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    void SetAniAfterFall();
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void SetAniRemoveSkis();
    // The hoverboard starts: its call-up clip, or straight to its run clip.
    void SetAniAddSkis();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniAddBonus();
    void SetAniAddBalloon();
    void SetAniRemoveJumperRocketCable();

    // ---- Contacts and crashes ----
    // Which side of the hero a contact lies on, after the obstacle's own overrides.
    TypeCollider ClassifyContact(const engine::Collision& contact, const BarrierInformation* barrier) const;
    void ColliderWithBarrier(TypeFalling typeDie);
    void ColliderObjectSlowSpeed();
    void RebornSkis();
    void UpdateFarEnemy();
    void ShowBoxSaveMe();
    void ShowPanelCrack();
    void SetBackObjectFollow();
    void SetStopGame();

    // ---- Tuning (each template may carry its own) ----
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 1.0f;
    float speedMoveBack = 1.0f;
    float jumpNormalHeight = 5.0f;
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f;
    float speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f;
    float speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f;
    float speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f;
    float speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f;
    float speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f;
    float speedBalloonFly = 1.0f;
    float numSpeedAni = 3.0f;
    float numSpeedAct = 2.0f;
    engine::SceneObject* pointCheckRay = nullptr;
    engine::SceneObject* myCollider = nullptr;
    std::vector<engine::SceneObject*> listObjectHide;
    engine::Handle myHotAirBalloon;
    float speedFlying = 1.0f;
    float timeFlying = 0.0f;  // how long the hero stays up at the flight height
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;

    // ---- The character's entry in the catalogue ----
    std::string idHero = "001";
    float costHero = 10000;  // coins, a whole number
    int noteHero = 0;        // row of the characters' description table
    std::string iconSale;    // sprite of the sale badge; empty: no badge

    // ---- Clips ----
    engine::Animation* aniHero = nullptr;
    HeroClips clips;

    // ---- Runtime state ----
    float originScaleY = 1.0f, originScaleX = 1.0f, originPointY = 0.5f;
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;
    int addMoreMove = 0;  // 0 none, 1 left, 2 right, 3 up, 4 down
    bool isDown = false;
    bool mesStartMove = false;
    float speedMove = 1.0f;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    int sightCheckMove = 1;
    int numberLaneOld = 0, numberLaneNew = 0;
    bool mesStartJump = false;
    float speedJump = 1.0f;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float timeLerpJump = 100.0f;
    float maxHeightJump = 100.0f;
    float timeBeginJump = 0;
    float timeFallJumper = 2.0f, countTimeFallJumper = 0;
    float timeFallPower = 0.3f, countTimeFallPower = 0;
    float timeFallNormal = 0.2f, countTimeFallNormal = 0;
    bool mesStartBack = false;
    float speedBack = 1.0f;
    bool doneBackHero = true;
    int sightCheckBack = 1;
    std::vector<engine::Handle> listCollCheck;  // objects of the nearby obstacle colliders
    engine::Vec3 oldPointBefore{};
    int handleJumpSkisWall = 0;  // 0 none, 1 riding the left wall, 2 the right
    bool overBonusRoad = false;
    bool hideMeshBonus = false;
    TypeCollider typeCollider = TypeCollider::front;
    uint32_t checkEnterExitCol = 0;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;

private:
    engine::RigidBody* Body() const;
    // The power-ups on the same object; null on a bare controller (menu copies, tests).
    HeroPickups* Pickups() const;
    static bool TimerShowing(TypeItems item);
    // Ends a hoverboard or a flight through the power-ups, with its clip change.
    void EndPowerUp(TypeItems item);
    void ShowBonusOverlay();
    // The bonus road's state, kept by the power-ups when they are there.
    bool OverBonusRoad() const;
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 p);
    bool Playing() const;
    void StepMoveLeftRight(float dt);
    void StepJump(float dt);
    void StepBack(float dt);
    void CheckPlayableArea();
    void LimitFallSpeed();
    void StartSideMove(bool moveLeft, bool checkMoreMove);
    bool MoveHero(bool moveLeft);
    void ApplyJumpCase();
    bool CeilingAllowsPowerJump() const;
    void StartFalling();
    void SquashCollider(bool squashed);
    // Tutorial: `move` 0 left, 1 right, 2 up, 3 down.
    void GuideStep(int move);
    void ReactToContact(TypeCollider side, const BarrierInformation* barrier);
    void HitSide(TypeCollider side, const BarrierInformation* barrier);
    void PlayWallSparks(bool leftWall);
    void StepBalloon(float dt);
    ChangeHeightFog* HeightFog() const;
    // The hoverboard's bar closes: the board ends shortly after.
    void CloseSkisTimer();
    void EndSkisAfterHit();

    // Animation helpers.
    const ClipName& RunClipOf(TypeAniRun kind) const;
    const ClipName& Pick(const ClipList& list) const;
    void PlayRunClip(TypeAniRun kind);
    void PlayOnce(const ClipName& clip, TypeAniRun kind);
    void PlaySideAni(bool moveLeft);
    void PlayJumpAni();
    void PlayDownAni();
    void PlayLookBack();
    void SwapMagnetRun(bool add);
    bool ClipFinished() const;
};
