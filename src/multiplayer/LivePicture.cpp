/*
 * Decodes picture bytes under limits on size, pixel count and JPEG kind, then checks the
 * dimensions. Both public functions go through Decode and differ only in the agreed size and in
 * whether it must match exactly.
 */
#include "multiplayer/LivePicture.h"

#include "multiplayer/RaceProtocol.h"
#include "platform/net/Picture.h"

namespace {
std::optional<engine::Picture> Decode(std::span<const uint8_t> bytes, size_t maxBytes, int width, int height,
                                      bool exact, std::string* why) {
    engine::PictureLimits limits;
    limits.maxBytes = maxBytes;
    // Widened before multiplying, so the product cannot overflow an int.
    limits.maxPixels = static_cast<int64_t>(width) * height;
    limits.baselineJpegOnly = true;
    std::optional<engine::Picture> p = engine::decodePicture(bytes, limits, why);
    if (!p) return std::nullopt;
    // The pixel limit alone is not enough: a picture of twice the width and half the height has
    // the same count.
    bool fits = exact ? p->width == width && p->height == height : p->width <= width && p->height <= height;
    if (!fits) {
        if (why) *why = "a picture of " + std::to_string(p->width) + "x" + std::to_string(p->height);
        return std::nullopt;
    }
    return p;
}
}  // namespace

std::optional<engine::Picture> DecodeLivePicture(std::span<const uint8_t> bytes, size_t maxBytes, std::string* why) {
    return Decode(bytes, maxBytes, race::kPictureWidth, race::kPictureHeight, true, why);
}

std::optional<engine::Picture> DecodeAvatar(std::span<const uint8_t> bytes, size_t maxBytes, std::string* why) {
    return Decode(bytes, maxBytes, race::kAvatarSide, race::kAvatarSide, false, why);
}
