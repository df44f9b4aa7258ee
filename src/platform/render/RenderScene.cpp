/*
 * Finds or creates a World's render scene and serves pixel reads, passing them to the backend when
 * one is set and otherwise answering with black.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/World.h"

namespace engine {

RenderScene& RenderScene::of(World& world) {
    if (RenderScene* s = world.system<RenderScene>()) return *s;
    return world.addSystem<RenderScene>();
}

bool RenderScene::readPixels(const RenderTexture& texture, int x, int y, int width, int height, std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0) {
        logWarn("readPixels: {}x{} is no rectangle; reading nothing", width, height);
        rgb.clear();
        return false;
    }
    if (backend_ && backend_->readPixels(texture, x, y, width, height, rgb)) return true;
    // The renderer leaves `rgb` untouched when it refuses a read, so the full size is set here:
    // 2x2 gives 12 zero bytes.
    rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    return false;
}

}  // namespace engine
