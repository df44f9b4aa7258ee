/*
 * Gives each texture an id from a running counter, keeps its size from going negative, and reports
 * the id to GpuReleases on destruction.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/render/GpuReleases.h"

namespace engine {
namespace {
uint64_t gNextTextureId = 1;
}

Texture::Texture(int width, int height) : id_(gNextTextureId++), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

Texture::~Texture() { GpuReleases::push(GpuReleases::Kind::Texture, id_); }

void Texture::resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

}  // namespace engine
