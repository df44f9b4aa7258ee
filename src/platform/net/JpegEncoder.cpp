/*
 * Compresses RGB pictures with TurboJPEG through one compressor handle, which lives as long as the
 * object, into one buffer that grows but never shrinks.
 */
#include "platform/net/JpegEncoder.h"

#include <turbojpeg.h>

#include "platform/core/Log.h"

namespace engine {

JpegEncoder::JpegEncoder() : handle_(tjInitCompress()) {}

JpegEncoder::~JpegEncoder() {
    if (handle_) tjDestroy(handle_);
}

std::span<const uint8_t> JpegEncoder::encode(std::span<const uint8_t> rgb, int width, int height, int quality) {
    auto fail = [&](const char* why) {
        if (!warned_) logWarn("JPEG encoder: {}x{} picture not encoded ({}); logged once", width, height, why);
        warned_ = true;
        return std::span<const uint8_t>();
    };
    if (!handle_) return fail("no encoder");
    // The cast makes the product run in size_t, not int. A 640x480 picture must bring exactly
    // 921600 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) return fail("wrong size");
    // The worst case for these dimensions, so the library never reallocates.
    const unsigned long capacity = tjBufSize(width, height, TJSAMP_420);
    if (buffer_.size() < capacity) buffer_.resize(capacity);
    unsigned char* out = buffer_.data();
    // Goes in as the room available and comes back as the length of the JPEG.
    unsigned long size = capacity;
    if (tjCompress2(handle_, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, TJSAMP_420, quality,
                    TJFLAG_NOREALLOC) != 0)
        return fail(tjGetErrorStr2(handle_));
    return {buffer_.data(), size};
}

}  // namespace engine
