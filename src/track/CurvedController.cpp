/*
 * Moves four curve amounts independently through Drift, each with its own bounds, speed range,
 * running flag and current rate. The amounts live in the curve controller; only the flags and
 * rates are kept here.
 */
#include "track/CurvedController.h"

#include "core/Modules.h"
#include "platform/core/Random.h"
#include "platform/render/CurveController.h"
#include "platform/scene/SceneObject.h"

void CurvedController::onAttach() {
    if (!myCurved) myCurved = object().getComponent<engine::CurveController>();
    enableFixedUpdate();
}

void CurvedController::onStart() {
    // The setting is read once; the settings dialog switches this object itself.
    if (Modules::curvedWorld == 0) object().setActive(false);
}

void CurvedController::Drift(float& amount, float min, float max, engine::Vec2 speed, bool& running, float& rate) {
    // The step that draws a rate does not move the amount. The game speed is applied at the draw,
    // so a later change counts from the next draw on.
    if (!running) {
        rate = engine::Random::global().range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    amount += rate;
    // With a maximum of 1, an amount of 0.99 and a rate of 0.02 stop at exactly 1, and the next
    // step draws again.
    if (amount > max) {
        amount = max;
        running = false;
    } else if (amount < min) {
        amount = min;
        running = false;
    }
}

void CurvedController::fixedUpdate(float) {
    if (Modules::statusGame != StatusGame::play || !myCurved) return;
    Drift(myCurved->bendX, minXBend, maxXBend, speedXBend, mesRunXBend, valueXBend);
    Drift(myCurved->bendY, minYBend, maxYBend, speedYBend, mesRunYBend, valueYBend);
    Drift(myCurved->biasX, minXBias, maxXBias, speedXBias, mesRunXBias, valueXBias);
    Drift(myCurved->biasY, minYBias, maxYBias, speedYBias, mesRunYBias, valueYBias);
}
