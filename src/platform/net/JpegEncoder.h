#pragma once
// Encodes RGB24 pictures as baseline JPEG into a buffer it keeps, so that a
// picture taken several times a second allocates nothing after the first.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class JpegEncoder {
public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // `rgb` holds width * height * 3 bytes, rows top to bottom; quality 1 to 100.
    // The bytes stay valid until the next encode; empty when encoding failed (logged once).
    std::span<const uint8_t> encode(std::span<const uint8_t> rgb, int width, int height, int quality);

private:
    void* handle_ = nullptr;
    std::vector<uint8_t> buffer_;
    bool warned_ = false;
};

}  // namespace engine
