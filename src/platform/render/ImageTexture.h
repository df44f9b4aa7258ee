#pragma once
// A texture whose pixels live in memory (generated, decoded or sprite art).
#include <memory>

#include "platform/render/Picture.h"
#include "platform/render/Texture.h"

namespace engine {

class ImageTexture : public Texture {
public:
    explicit ImageTexture(Picture picture);
    static std::shared_ptr<ImageTexture> make(Picture picture) { return std::make_shared<ImageTexture>(std::move(picture)); }

    const Picture& picture() const { return picture_; }
    // Replaces the pixels; the GPU copy follows at the next frame.
    void setPicture(Picture picture);
    uint64_t revision() const { return revision_; }

private:
    Picture picture_;
    uint64_t revision_ = 1;
};

}  // namespace engine
