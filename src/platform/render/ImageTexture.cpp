/*
 * Holds the pixels and raises the revision whenever they are replaced.
 */
#include "platform/render/ImageTexture.h"

namespace engine {

ImageTexture::ImageTexture(Picture picture) : Texture(picture.width, picture.height), picture_(std::move(picture)) {}

void ImageTexture::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // The size comes from the member because the argument has been moved from.
    resize(picture_.width, picture_.height);
    ++revision_;
}

}  // namespace engine
