// The main page's touch, key and controller input: swipes and double taps
// become hero moves during a run; the back key pauses a run or opens the
// settings; switching to another window pauses a run.
#include <cmath>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "platform/input/KeyCommands.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "ui/MessageTimeCount.h"
#include "ui/PageMainGame.h"

namespace {
// The hero's component T, or null while there is no hero.
template <class T>
T* OfHero() {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    return hero ? hero->getComponent<T>() : nullptr;
}
}  // namespace

void PageMainGame::onEnable() {
    // The callback captures this, so the subscription must not outlive the component; onDisable
    // ends it through the stored id, where 0 means none.
    if (auto* ui = world().system<engine::UiSystem>())
        keySubscription_ = ui->keyCommands().subscribe(
            [this](engine::KeyCommand c) { return HandleKeyCommand(static_cast<int>(c)); });
}

void PageMainGame::onDisable() {
    InputButtonUp();
    if (auto* ui = world().system<engine::UiSystem>(); ui && keySubscription_) ui->keyCommands().unsubscribe(keySubscription_);
    keySubscription_ = 0;
}

// Turns the sensitivity into a change of the swipe distance: 50 leaves it as it was, 80 gives 2 *
// (50 - 80) / 10 = -6, so a distance of 50 becomes 44 and shorter swipes count.
void PageMainGame::UpdateValueSensitivity() {
    float delta = static_cast<float>(std::nearbyint(2.0 * (50 - Modules::valueSensitivity) / 10.0));
    minSwipeDistY = originSwipeDistY + delta;
    minSwipeDistX = originSwipeDistX + delta;
}

engine::Vec2 PageMainGame::PointerPosition() const { return world().input().pointerPosition(); }

void PageMainGame::HandlePointer() {
    engine::Input& input = world().input();
    if (world().time().timeScale() == 0) {
        // A stopped clock drops the gesture under way, so a finger held through a pause does not
        // finish its swipe afterwards.
        InputButtonUp();
        return;
    }
    // The run's input surface lies under the HUD: presses on buttons stay theirs.
    bool surface = containUIPlay && containUIPlay->activeInHierarchy() && CheckNoMessageShow();
    auto* ui = world().system<engine::UiSystem>();
    if (!surface || (ui && ui->pointerOverUi())) {
        // A release is still noticed off the surface; a swipe begun on the track and let go over a
        // button would otherwise stay armed.
        if (input.pointerReleased()) InputButtonUp();
        return;
    }
    if (input.pointerPressed()) InputButtonDown();
    // Comes before the release test, since InputButtonUp disarms the swipe and a last movement in
    // the same update would be lost.
    if (input.pointerHeld()) InputButtonStay();
    if (input.pointerReleased()) InputButtonUp();
}

void PageMainGame::InputButtonDown() {
    engine::Vec2 p = PointerPosition();
    engine::Vec2 screen = world().input().screenSize();
    float radius = screen.x / Modules::KTCScenes.x * 10;
    if ((p - oldTap).length() <= radius) {
        if (auto* pickups = OfHero<HeroPickups>()) pickups->UseSkis();
        oldTap = {-1000, -1000};
    } else {
        oldTap = p;
        invoke("ResetDoubleTap", kDoubleTapTime);
    }
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
    if (!firstSwipe) return;
    engine::Vec2 p = PointerPosition();
    engine::Vec2 screen = world().input().screenSize();
    float dx = std::fabs(p.x - startPos.x), dy = std::fabs(p.y - startPos.y);
    if (dx > dy) {
        if (dx <= minSwipeDistX * screen.x / Modules::KTCScenes.x) return;
        if (p.x > startPos.x) SendSwipe("right", &HeroController::MoveRight);
        else SendSwipe("left", &HeroController::MoveLeft);
    } else {
        if (dy <= minSwipeDistY * screen.y / Modules::KTCScenes.y) return;
        if (p.y > startPos.y) SendSwipe("up", &HeroController::MoveUp);
        else SendSwipe("down", &HeroController::MoveDown);
    }
}

void PageMainGame::SendSwipe(const char* direction, void (HeroController::*move)(bool)) {
    bool checkMoreMove = oldSwipe.empty();
    oldSwipe = direction;
    firstSwipe = false;
    if (auto* controller = OfHero<HeroController>()) (controller->*move)(checkMoreMove);
}

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGame::ResetDoubleTap() { oldTap = {-1000, -1000}; }

void PageMainGame::PauseOnFocusLoss() {
    // Balloon flights and bonus roads are part of the run: they pause too, as the HUD's pause button does.
    StatusGame s = Modules::statusGame;
    bool running = s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
    if (!running || (mesPauseGame && mesPauseGame->activeInHierarchy())) return;
    // A resume countdown would restart the run while the player is away: back to the pause dialog.
    if (mesCountTime && mesCountTime->activeInHierarchy())
        if (auto* count = mesCountTime->getComponent<MessageTimeCount>()) count->StopCount();
    if (CheckNoMessageShow()) ButtonPauseGameClick();
}

bool PageMainGame::HandleKeyCommand(int command) {
    auto c = static_cast<engine::KeyCommand>(command);
    bool onMenu = Modules::statusGame == StatusGame::menu && containUIMenu && containUIMenu->activeInHierarchy();
    if (c == engine::KeyCommand::Back) {
        if (!CheckNoMessageShow()) return false;
        if (Modules::statusGame == StatusGame::play) ButtonPauseGameClick();
        else if (onMenu) ButtonSettingClick();
        return true;
    }
    if (c == engine::KeyCommand::Pause) {
        // A controller's Start also starts the run from the menu, where a pad has nothing to tap with.
        if (!CheckNoMessageShow()) return false;
        if (Modules::statusGame == StatusGame::play) ButtonPauseGameClick();
        else if (onMenu) ClickPlayGame(true);
        return true;
    }
    // Keys stand for the swipes and the double tap, only where the touch surface takes them.
    if (!containUIPlay || !containUIPlay->activeInHierarchy() || !CheckNoMessageShow() || world().time().timeScale() == 0)
        return false;
    if (!Hero()) return false;
    auto move = [](void (HeroController::*step)(bool)) {
        if (auto* controller = OfHero<HeroController>()) (controller->*step)(true);
        return true;
    };
    switch (c) {
        case engine::KeyCommand::SwipeLeft: return move(&HeroController::MoveLeft);
        case engine::KeyCommand::SwipeRight: return move(&HeroController::MoveRight);
        case engine::KeyCommand::SwipeUp: return move(&HeroController::MoveUp);
        case engine::KeyCommand::SwipeDown: return move(&HeroController::MoveDown);
        case engine::KeyCommand::DoubleTap:
            if (auto* pickups = OfHero<HeroPickups>()) pickups->UseSkis();
            return true;
        default: return false;
    }
}
