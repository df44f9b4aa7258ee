/*
 * Overwrites the world's whole curve setting, so the last controller to apply wins.
 */
#include "platform/render/CurveController.h"

#include "platform/render/RenderScene.h"

namespace engine {

void CurveController::apply(bool on) {
    CurvedWorld& c = RenderScene::of(world()).settings().curvedWorld;
    c = {on, bendX, bendY, biasX, biasY};
}

}  // namespace engine
