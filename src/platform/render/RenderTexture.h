#pragma once
// A texture a camera renders into (Camera::target). Its pixels live on the GPU
// only; RenderScene::readPixels copies a rectangle back.
#include <memory>

#include "platform/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) { smooth = true; repeat = false; }
    static std::shared_ptr<RenderTexture> make(int width, int height) { return std::make_shared<RenderTexture>(width, height); }
    bool isRenderTarget() const override { return true; }
};

}  // namespace engine
