#pragma once
// The run's main page: for now its touch input. One finger steers the hero:
// swipes change lane, jump and roll, a quick double tap rides a hoverboard,
// and the back key pauses a run or opens the settings on the menu. The swipe
// thresholds scale with the screen and with the sensitivity setting.
//
// The pointer is read from the engine's input each frame: a press starts the
// recogniser, every frame while held tests for a swipe, the release ends the
// press. Presses that land on a UI element taking the pointer are left to it.
// Keys come as commands of the UI's key routing (arrows/WASD swipe, Space
// jumps, H double-taps, Escape is the back key).
#include <cstdint>
#include <string>

#include "core/SwipeSensitivity.h"
#include "platform/input/KeyCommands.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class HeroController;

class PageMainGame : public engine::ComponentOf<PageMainGame>, public SwipeSensitivity {
public:
    std::string_view typeName() const override { return "PageMainGame"; }
    static void RegisterOperations(engine::Operations<PageMainGame>& ops);
    void onAttach() override;
    void onDetach() override;
    void update(float dt) override;

    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    // True when none of the page's dialogs is open.
    bool CheckNoMessageShow() const;
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ApplySensitivityDelta(int delta) override;

    engine::Vec2 startPos{};
    engine::Vec2 oldTap{-1000, -1000};
    float minSwipeDistY = 50.0f, minSwipeDistX = 50.0f;
    float originSwipeDistY = 50.0f, originSwipeDistX = 50.0f;
    bool firstSwipe = false;
    std::string oldSwipe;

    // Dialogs of the page; the back key waits while any of them is open.
    engine::Handle mesSetting, mesPauseGame, mesSaveMeBox, mesNotEnoughKey, getSkisBox, getKeysBox, missionsBox,
        challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
        findOpponentsBox, bonusFirstBox, resultOnlineBox;

private:
    HeroController* Hero() const;
    bool HandleKey(engine::KeyCommand command);
    bool HandleBackKey();
    bool Paused() const;

    uint64_t keySubscription_ = 0;
};
