#include "ui/PageMainGame.h"

#include <cmath>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroSound.h"
#include "platform/anim/Animator.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

namespace {
const engine::Vec2 kNoTap{-1000, -1000};
// The double-tap radius in reference pixels (scaled by the screen width).
constexpr float kDoubleTapRadius = 10.0f;

void OpenDialog(engine::Handle dialog, const char* startOperation, bool triggerFirst) {
    engine::SceneObject* box = Modules::Resolve(dialog);
    if (!box) return;
    PlayHeroSound(Modules::audioButton);
    box->setActive(true);
    auto* animator = box->getComponent<engine::Animator>();
    if (animator && triggerFirst) animator->setTrigger("TriOpen");
    box->sendMessage(startOperation);
    if (animator && !triggerFirst) animator->setTrigger("TriOpen");
}
}  // namespace

void PageMainGame::RegisterOperations(engine::Operations<PageMainGame>& ops) {
    ops.add("InputButtonDown", &PageMainGame::InputButtonDown);
    ops.add("InputButtonStay", &PageMainGame::InputButtonStay);
    ops.add("InputButtonUp", &PageMainGame::InputButtonUp);
    ops.add("ResetDoubleTap", &PageMainGame::ResetDoubleTap);
    ops.add("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    ops.add("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
}

void PageMainGame::onAttach() {
    enableUpdate();
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    engine::ServiceSlot<SwipeSensitivity>::install(this);
    Modules::UpdateValueSensitivity();
    if (auto* ui = world().system<engine::UiSystem>())
        keySubscription_ = ui->keyCommands().subscribe(object(), [this](engine::KeyCommand c) { return HandleKey(c); });
}

void PageMainGame::onDetach() {
    engine::ServiceSlot<SwipeSensitivity>::install(nullptr);
    if (auto* ui = world().system<engine::UiSystem>(); ui && keySubscription_) ui->keyCommands().unsubscribe(keySubscription_);
    keySubscription_ = 0;
}

void PageMainGame::ApplySensitivityDelta(int delta) {
    minSwipeDistY = originSwipeDistY + static_cast<float>(delta);
    minSwipeDistX = originSwipeDistX + static_cast<float>(delta);
}

bool PageMainGame::Paused() const { return world().time().timeScale() == 0; }

void PageMainGame::update(float) {
    if (Paused()) {
        InputButtonUp();  // a held swipe is cancelled by the pause
        return;
    }
    const engine::Input& in = world().input();
    auto* ui = world().system<engine::UiSystem>();
    if (!ui && in.keyPressed(engine::Key::Escape)) HandleBackKey();  // without UI routing, read the key itself
    if (in.pointerPressed() && !(ui && ui->pointerOverUi())) InputButtonDown();
    // The release frame is tested too, so that a flick reported with its release still counts.
    if (firstSwipe && (in.pointerHeld() || in.pointerReleased())) InputButtonStay();
    if (in.pointerReleased()) InputButtonUp();
}

HeroController* PageMainGame::Hero() const {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    return hero ? hero->getComponent<HeroController>() : nullptr;
}

void PageMainGame::InputButtonDown() {
    const engine::Input& in = world().input();
    engine::Vec2 p = in.pointerPosition();
    float radius = in.screenSize().x / Modules::KTCScenes.x * kDoubleTapRadius;
    if ((p - oldTap).length() <= radius) {
        if (HeroController* hero = Hero()) hero->UseSkis();
        oldTap = kNoTap;
    } else {
        oldTap = p;
        invoke("ResetDoubleTap", 0.25f);
    }
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
    if (!firstSwipe) return;
    const engine::Input& in = world().input();
    engine::Vec2 p = in.pointerPosition(), screen = in.screenSize();
    float dx = std::fabs(p.x - startPos.x), dy = std::fabs(p.y - startPos.y);
    const char* direction = nullptr;
    if (dx > dy) {
        if (dx <= minSwipeDistX * screen.x / Modules::KTCScenes.x) return;
        direction = p.x - startPos.x > 0 ? "right" : "left";
    } else {  // a tie counts as vertical
        if (dy <= minSwipeDistY * screen.y / Modules::KTCScenes.y) return;
        direction = p.y - startPos.y > 0 ? "up" : "down";
    }
    bool checkMoreMove = oldSwipe.empty();
    oldSwipe = direction;
    firstSwipe = false;  // one swipe per press
    HeroController* hero = Hero();
    if (!hero) return;
    switch (direction[0]) {
        case 'l': hero->MoveLeft(checkMoreMove); break;
        case 'r': hero->MoveRight(checkMoreMove); break;
        case 'u': hero->MoveUp(checkMoreMove); break;
        default: hero->MoveDown(checkMoreMove); break;
    }
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGame::ResetDoubleTap() { oldTap = kNoTap; }

bool PageMainGame::CheckNoMessageShow() const {
    for (engine::Handle h : {mesSetting, mesPauseGame, mesSaveMeBox, mesNotEnoughKey, getSkisBox, getKeysBox,
                             missionsBox, challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox, inviteFBBox,
                             networkBox, roomBox, findOpponentsBox, bonusFirstBox, resultOnlineBox})
        if (engine::SceneObject* o = Modules::Resolve(h); o && o->activeInHierarchy()) return false;
    return true;
}

bool PageMainGame::HandleBackKey() {
    if (!CheckNoMessageShow()) return false;
    if (Modules::statusGame == StatusGame::play) ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu) ButtonSettingClick();
    else return false;
    return true;
}

bool PageMainGame::HandleKey(engine::KeyCommand command) {
    if (command == engine::KeyCommand::Back) return !Paused() && HandleBackKey();
    HeroController* hero = Hero();
    if (!hero || Paused()) return false;
    // A key is a fresh swipe of its own.
    switch (command) {
        case engine::KeyCommand::SwipeLeft: hero->MoveLeft(true); return true;
        case engine::KeyCommand::SwipeRight: hero->MoveRight(true); return true;
        case engine::KeyCommand::SwipeUp: hero->MoveUp(true); return true;
        case engine::KeyCommand::SwipeDown: hero->MoveDown(true); return true;
        case engine::KeyCommand::DoubleTap: hero->UseSkis(); return true;
        default: return false;
    }
}

void PageMainGame::ButtonPauseGameClick() {
    if (Modules::startViewOnline) return;
    OpenDialog(mesPauseGame, "ShowMessageBox", true);
}

void PageMainGame::ButtonSettingClick() { OpenDialog(mesSetting, "StartShowMessage", false); }
