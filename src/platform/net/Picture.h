#pragma once
// Downloaded pictures: JPEG or PNG bytes decoded into 8-bit RGBA rows, top row first.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/Picture.h"

namespace engine {

struct PictureLimits {
    size_t maxBytes = 2 << 20;        // encoded size
    int64_t maxPixels = 2048 * 2048;  // width * height, checked before decoding
    bool baselineJpegOnly = false;    // refuse PNG and progressive or other JPEG kinds
};

// Nothing on bad, unknown or oversized data; `why` then says what was wrong.
std::optional<Picture> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits,
                                     std::string* why = nullptr);

}  // namespace engine
