/*
 * Lists the renderer in its world's render scene from enable until disable.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderScene.h"

namespace engine {

void MeshRenderer::onEnable() { RenderScene::of(world()).add(*this); }
void MeshRenderer::onDisable() { RenderScene::of(world()).remove(*this); }

}  // namespace engine
