/*
 * Sets the fog distances and the backdrop's alpha from the hero's height as a share of maxHeight.
 * Each step computes from the origin values, so nothing accumulates, and ResetValue simply writes
 * those origins back.
 */
#include "track/ChangeHeightFog.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/render/Material.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"

void ChangeHeightFog::RegisterOperations(engine::Operations<ChangeHeightFog>& ops) {
    ops.add("ResetValue", &ChangeHeightFog::ResetValue);
}

void ChangeHeightFog::fixedUpdate(float) {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    if (!hero || Modules::statusGame != StatusGame::flyScene) return;
    // With the defaults, height 25 gives h = 0.5: start 35, end 65, alpha 0.5. At height 50 the
    // end stops at its floor of 30.
    float h = hero->transform().position().y / maxHeight;
    engine::Fog& fog = engine::RenderScene::of(world()).settings().fog;
    fog.start = std::max(fogMinValue.x, fogOrigin.x * (1 - h));
    fog.end = std::max(fogMinValue.y, fogOrigin.y * (1 - h));
    if (matBGFakeCity) matBGFakeCity->color = {colorOrigin.r, colorOrigin.g, colorOrigin.b, std::max(0.0f, 1 - h)};
}

void ChangeHeightFog::ResetValue() {
    engine::Fog& fog = engine::RenderScene::of(world()).settings().fog;
    fog.start = fogOrigin.x;
    fog.end = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->color = colorOrigin;
}
