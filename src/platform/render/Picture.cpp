/*
 * Stores colours as four bytes per pixel and decodes image files into that form. The stb_image
 * implementation is compiled here, so a second source file must not define it as well.
 */
#include "platform/render/Picture.h"

#include <algorithm>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "platform/core/Log.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 128. Values outside
// 0..1 are clamped first.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Picture::Picture(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // The sides are widened before multiplying so that a large picture does not overflow int.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = toByte(fill.r);
        rgba[i + 1] = toByte(fill.g);
        rgba[i + 2] = toByte(fill.b);
        rgba[i + 3] = toByte(fill.a);
    }
}

void Picture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Byte offset of the pixel: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[i] = toByte(c.r);
    rgba[i + 1] = toByte(c.g);
    rgba[i + 2] = toByte(c.b);
    rgba[i + 3] = toByte(c.a);
}

Color Picture::pixel(int x, int y) const {
    // Outside the picture reads as transparent black, just as writes there are ignored.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::rgb8(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

std::optional<Picture> Picture::decode(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image expand every file to RGBA, whatever channel count it reports.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        logWarn("picture of {} bytes does not decode ({}); using none", bytes.size(), stbi_failure_reason());
        return std::nullopt;
    }
    Picture p;
    p.width = w;
    p.height = h;
    // The pixels are copied out because the decoder's buffer must be released with
    // stbi_image_free.
    p.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace engine
