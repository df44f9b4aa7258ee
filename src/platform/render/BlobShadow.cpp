/*
 * Lists the shadow in its world's render scene from enable until disable.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderScene.h"

namespace engine {

void BlobShadow::onEnable() { RenderScene::of(world()).add(*this); }
void BlobShadow::onDisable() { RenderScene::of(world()).remove(*this); }

}  // namespace engine
