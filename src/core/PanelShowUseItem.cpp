/*
 * Carries a bar from StartBar to its removal. On each physics step fixedUpdate slides it and
 * counts runTimeCool up to totalTime; then SetClosePanel triggers the animation and schedules
 * DestroyPanel, which ends the power-up, shifts the bars above and destroys the object.
 * RemovePanel takes the same way by moving the counter to its end, while ResetTime can call a
 * closing bar back. Bars find each other as children of one parent and arrange themselves by
 * numberSlot, whose parity is the column.
 */
#include "core/PanelShowUseItem.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kCloseSeconds = 0.3f;  // the closing animation's length
constexpr float kLeftColumnX = -490, kRightColumnX = 250, kRowHeight = 60;
}  // namespace

// Slot 5 is odd, so x is 250, and the integer division 5 / 2 = 2 gives y = 120.
engine::Vec3 PanelSlotPosition(int slot) {
    return {slot % 2 == 0 ? kLeftColumnX : kRightColumnX, kRowHeight * static_cast<float>(slot / 2), 0};
}

void PanelShowUseItem::RegisterOperations(engine::Operations<PanelShowUseItem>& ops) {
    ops.add("RemovePanel", &PanelShowUseItem::RemovePanel);
    ops.add("SetClosePanel", &PanelShowUseItem::SetClosePanel);
    ops.add("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

void PanelShowUseItem::StartBar() {
    ResetTime(timeUseItem);
    if (engine::SceneObject* fill = object().findChild("RunTime")) imgProgressBar = fill->getComponent<engine::Image>();
    engine::Vec3 slot = PanelSlotPosition(numberSlot);
    slideFrom_ = {slot.x, slot.y + kDropHeight, slot.z};
    slideTime_ = 0;
    transform().setLocalPosition(slideFrom_);
}

void PanelShowUseItem::ResetTime(engine::Vec2 newTime) {
    timeUseItem = newTime;
    float seconds = engine::Random::global().range(newTime.x, newTime.y);
    // The drawn time is rounded to whole seconds before the conversion, halves to even in the
    // default rounding mode: 6.5 becomes 6.
    totalTime = Modules::SecondsToTimePerFrame(static_cast<int>(std::nearbyint(seconds)));
    runTimeCool = 0;
    // A restart while closing keeps the bar.
    if (closing_) cancelInvoke("DestroyPanel");
    // Without this, fixedUpdate would not start the closing again when the new count runs out.
    closing_ = false;
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    // Only the counter moves here; handleContent is read later, in DestroyPanel, once the closing
    // animation has had its time.
    runTimeCool = totalTime;
}

// The flying power-ups count in any state; the others pause while the hero
// flies and outside play.
bool PanelShowUseItem::Counts() const {
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable && Modules::statusGame == StatusGame::play;
}

void PanelShowUseItem::fixedUpdate(float step) {
    // At the end of a run the bar goes at once: no closing animation, no message to the hero and
    // no shifting of the other bars.
    if (Modules::statusGame == StatusGame::over) {
        object().destroy();
        return;
    }
    Slide(step);
    if (runTimeCool >= totalTime) {
        if (imgProgressBar) imgProgressBar->fillAmount = 0;
        // This branch runs on every step until the bar is destroyed, so closing_ keeps the trigger
        // and the delayed call from being issued again.
        if (!closing_) SetClosePanel();
        return;
    }
    if (Counts()) ++runTimeCool;
    // The fill is the part left: with totalTime 400 and runTimeCool 100 it is 300 / 400 = 0.75.
    if (imgProgressBar && totalTime > 0)
        imgProgressBar->fillAmount = static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime);
}

void PanelShowUseItem::SetClosePanel() {
    closing_ = true;
    if (auto* a = object().getComponent<engine::Animator>()) a->setTrigger("TriClose");
    invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::DestroyPanel() {
    // A second call before the object is gone would message the hero and shift the column twice.
    if (object().destroyPending()) return;
    if (handleContent) EndPowerUp();
    MoveDownAbove();
    object().destroy();
}

// The jetpack and the hoverbike end at the top of their flight, not here.
void PanelShowUseItem::EndPowerUp() const {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    if (!hero) return;
    switch (codeItemNow) {
        case TypeItems::sneaker: hero->sendMessage("RemovePowerItem"); break;
        case TypeItems::magnet: hero->sendMessage("RemoveMagnetItem", true); break;
        case TypeItems::xpoint: hero->sendMessage("RemoveXPointItem"); break;
        case TypeItems::hoverboard: hero->sendMessage("RemoveSkisItem", true); break;
        default: break;
    }
}

// Two slots down is one row down in the same column: when slot 1 closes, 3 and 5 become 1 and 3,
// while 2 stays.
void PanelShowUseItem::MoveDownAbove() const {
    engine::SceneObject* bars = object().parent();
    if (!bars) return;
    for (size_t i = 0; i < bars->childCount(); ++i) {
        auto* other = bars->child(i)->getComponent<PanelShowUseItem>();
        if (!other || other == this || other->object().destroyPending()) continue;
        if (other->numberSlot % 2 == numberSlot % 2 && other->numberSlot > numberSlot)
            other->MoveToSlot(other->numberSlot - 2);
    }
}

// The slide starts from the current position, so a move ordered during an earlier slide continues
// without a jump.
void PanelShowUseItem::MoveToSlot(int slot) {
    numberSlot = slot;
    slideFrom_ = transform().localPosition();
    slideTime_ = 0;
}

namespace {
// A bar waiting for destruction counts as absent, which makes its slot free for a new one.
PanelShowUseItem* LiveBar(const engine::SceneObject* o) {
    auto* bar = o ? o->getComponent<PanelShowUseItem>() : nullptr;
    return bar && !bar->object().destroyPending() ? bar : nullptr;
}
}  // namespace

// With slots 0, 1 and 3 taken the result is 2, or 5 with rightOnly. The loop ends because a finite
// number of bars cannot take every slot.
int PanelShowUseItem::FreeSlot(const engine::SceneObject& bars, bool rightOnly) {
    for (int slot = rightOnly ? 1 : 0;; slot += rightOnly ? 2 : 1) {
        bool taken = false;
        for (size_t i = 0; i < bars.childCount() && !taken; ++i) {
            PanelShowUseItem* bar = LiveBar(bars.child(i));
            taken = bar && bar->numberSlot == slot;
        }
        if (!taken) return slot;
    }
}

// MoveToSlot changes numberSlot at once, so the next FreeSlot call sees the slot as taken: bars 0
// and 2 beside a bar in 1 go to 3 and 5.
void PanelShowUseItem::LeaveLeftColumn(engine::SceneObject& bars) {
    for (size_t i = 0; i < bars.childCount(); ++i)
        if (PanelShowUseItem* bar = LiveBar(bars.child(i)); bar && bar->numberSlot % 2 == 0)
            bar->MoveToSlot(FreeSlot(bars, true));
}

void PanelShowUseItem::Slide(float step) {
    if (slideTime_ >= kSlideSeconds) return;
    slideTime_ += step;
    // Capping the ratio at 1 makes the last step end at the slot, even when the step overshoots
    // kSlideSeconds.
    float k = engine::applyEase(engine::Ease::OutCubic, std::fmin(slideTime_ / kSlideSeconds, 1.0f));
    engine::Vec3 to = PanelSlotPosition(numberSlot);
    transform().setLocalPosition(slideFrom_ + (to - slideFrom_) * k);
}
