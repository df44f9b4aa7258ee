/*
 * Passes the power-ups' movement requests to the controller on the same object, and sets the
 * controller's public fields directly where a request is more than one controller call. The
 * controller is looked up on each call and never stored. Without one, movement and clip requests
 * do nothing, while the queries at the end answer with defaults. Camera requests go through a
 * short-lived HeroCameraLink and need no controller.
 */
#include "hero/HeroMovesBridge.h"

#include "core/Modules.h"
#include "hero/HeroCameraLink.h"
#include "hero/HeroController.h"
#include "platform/scene/SceneObject.h"
#include "track/ShadowFixed.h"

HeroController* HeroMovesBridge::Hero() const { return object().getComponent<HeroController>(); }

void HeroMovesBridge::JumpHero() {
    if (HeroController* h = Hero()) h->JumpHero();
}

void HeroMovesBridge::ResetDown(bool setAni, bool setRun) {
    if (HeroController* h = Hero()) h->ResetDown(setAni, setRun);
}

void HeroMovesBridge::SetLane(int lane) {
    HeroController* h = Hero();
    if (!h) return;
    // Old and new lane are set together so that no lane change is left between them. With
    // moveLeftRight at 5, lane -1 puts the hero at x = -5; the height is kept.
    h->numberLaneOld = h->numberLaneNew = lane;
    engine::Vec3 p{static_cast<float>(lane) * h->moveLeftRight, transform().position().y, 0};
    transform().setPosition(p);
    h->oldPointBefore = p;
}

void HeroMovesBridge::PowerUpAnimation(TypeItems codeItem, bool started) {
    HeroController* h = Hero();
    if (!h) return;
    // Kinds with a clip of their own for the end return from their case. The three flights break
    // out when they end and share the call below the switch. The balloon's end plays nothing here
    // because LandAfterBalloon starts that clip.
    switch (codeItem) {
        case TypeItems::magnet: started ? h->SetAniAddMagnet() : h->SetAniRemoveMagnet(); return;
        case TypeItems::hoverboard: started ? h->SetAniAddSkis() : h->SetAniRemoveSkis(); return;
        case TypeItems::jetpack:
            if (started) return h->SetAniAddRocket();
            break;
        case TypeItems::hoverbike:
            if (started) return h->SetAniAddCable();
            break;
        case TypeItems::trampoline:
            if (started) return h->SetAniAddJumper();
            break;
        case TypeItems::roadBonus: started ? h->SetAniAddBonus() : h->SetAniFalling(); return;
        case TypeItems::balloon:
            if (started) h->SetAniAddBalloon();
            return;
        default: return;
    }
    h->SetAniRemoveJumperRocketCable();  // a flight ended
}

void HeroMovesBridge::SetCatchWidth(float factor) {
    // Only flights widen it, and in flight contacts with obstacles have no effect.
    HeroController* h = Hero();
    if (!h || !h->myCollider) return;
    // The factor multiplies the stored original width, not the current one, so calls don't add up:
    // 2 followed by 3 gives three times the original, and 1 restores it. Height and depth stay as
    // they are at the moment.
    engine::Vec3 s = h->myCollider->transform().localScale();
    h->myCollider->transform().setLocalScale({h->originScaleX * factor, s.y, s.z});
}

void HeroMovesBridge::RemoveSpeedSlow() {
    if (HeroController* h = Hero()) h->RemoveSpeedSlow();
}

void HeroMovesBridge::FollowCamera(engine::SceneObject* target, float followTime) {
    HeroCameraLink camera;
    camera.Follow(target ? target->handle() : Modules::mainCharacter);
    // A time of 0 or less asks for the camera's own follow time, which is how
    // HeroPickups::SetBackObjectFollow ends a gate shot.
    if (followTime > 0) camera.SetTimeFollow(followTime);
    else camera.ResetTimeFollow();
}

void HeroMovesBridge::ShowCameraShot(engine::Vec3 position, engine::Vec3 angles, float holdSeconds, float followTime) {
    HeroCameraLink().ShowShot(position, angles, holdSeconds, followTime);
}

void HeroMovesBridge::BonusRoadEndClip(int typeAni) {
    HeroController* h = Hero();
    if (!h) return;
    if (typeAni == 1) h->CallAniNew(h->clips.aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
    else if (typeAni == 0) h->SetAniFalling();
    else h->CallAniNew(h->clips.aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1.0f);
}

void HeroMovesBridge::ClearMoveFlags(bool jumpToo) {
    HeroController* h = Hero();
    if (!h) return;
    h->mesStartMove = h->mesStartBack = false;
    h->doneMoveLeftRight = h->doneBackHero = true;
    if (!jumpToo) return;
    h->mesStartJump = false;
    h->doneJumpHero = true;
}

void HeroMovesBridge::DropInto(float height, float force) {
    HeroController* h = Hero();
    if (!h) return;
    // Ends any side move, back-off and jump first, so that only the fall marked by checkFalling
    // below remains.
    ClearMoveFlags(true);
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x, height, 0});
    h->checkFalling = true;
    h->SetRigibodyNormal();
    h->AddForceHero(force);
    h->SetAniFalling();
}

void HeroMovesBridge::LandAfterBalloon() {
    HeroController* h = Hero();
    if (!h) return;
    h->HandleOnTerrain();
    h->CallAniNew(h->clips.aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
}

void HeroMovesBridge::ShowHeroMesh(bool shown) {
    HeroController* h = Hero();
    for (size_t i = 0; i < object().childCount(); ++i) {
        engine::SceneObject* child = object().child(i);
        // The body collider and the ray marker are no mesh: the hero keeps touching the road.
        if (h && (child == h->myCollider || child == h->pointCheckRay)) continue;
        child->setActive(shown);
    }
    if (auto* shadow = object().getComponentInChildren<ShadowFixed>(true)) shadow->setEnabled(shown);
}

engine::Vec3 HeroMovesBridge::PointCheckRay() const {
    HeroController* h = Hero();
    if (h && h->pointCheckRay) return h->pointCheckRay->transform().position();
    // Measured from the hero's present position, unlike the base class, which returns a fixed
    // point.
    return transform().position() + engine::Vec3{0, 2, 0};
}

float HeroMovesBridge::JumpBonusHeight() const {
    HeroController* h = Hero();
    // The qualified name reaches the base default of 25; an unqualified call would come back to
    // this override and recurse without end.
    return h ? h->jumpBonusHeight : HeroMoves::JumpBonusHeight();
}

float HeroMovesBridge::JumpCableHeight() const {
    HeroController* h = Hero();
    return h ? h->jumpCableHeight : HeroMoves::JumpCableHeight();
}

StatusHero HeroMovesBridge::GetStatusHero() const {
    HeroController* h = Hero();
    return h ? h->statusHero : StatusHero::run;
}

engine::Vec3 HeroMovesBridge::GetOldPointBefore() const {
    HeroController* h = Hero();
    // Without a controller no earlier point is recorded, so the present position stands in for it.
    return h ? h->oldPointBefore : transform().position();
}
