/*
 * Lists the light in its world's render scene from enable until disable.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/render/RenderScene.h"

namespace engine {

void DirectionalLight::onEnable() { RenderScene::of(world()).add(*this); }
void DirectionalLight::onDisable() { RenderScene::of(world()).remove(*this); }

}  // namespace engine
