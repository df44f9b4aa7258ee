/*
 * Turns downloaded bytes into RGBA pictures, with TurboJPEG for JPEG and stb_image for PNG.
 * decodePicture() checks the encoded size and, if asked, the JPEG kind, then picks a decoder by
 * the leading bytes. Both decoders read the header and check the dimensions before they make room
 * for pixels. A failure gives nothing and, when the caller passed `why`, a reason.
 */
#include "platform/net/Picture.h"

#include <stb_image.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {
bool isJpeg(std::span<const uint8_t> b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool isPng(std::span<const uint8_t> b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() > 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

std::optional<Picture> refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

bool sizeAllowed(int w, int h, const PictureLimits& limits, std::string* why) {
    if (w <= 0 || h <= 0) {
        if (why) *why = "picture without pixels";
        return false;
    }
    // Widened before the multiplication: 65536x65536 would overflow an int. With the default limit
    // 2048x2048 just passes and 2049x2048 is refused.
    if (static_cast<int64_t>(w) * h > limits.maxPixels) {
        if (why) *why = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the pixel limit";
        return false;
    }
    return true;
}

// The frame kind of a JPEG: its first start-of-frame marker (0xC0 is baseline), 0 when none is found.
uint8_t jpegFrameMarker(std::span<const uint8_t> b) {
    // Skips the two-byte start-of-image marker; from here on i stands where a segment's 0xFF must
    // be.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return 0;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // 0xC4, 0xC8 and 0xCC lie in this range but do not start a frame.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) return marker;
        if (marker == 0xD9 || marker == 0xDA) return 0;  // end of image or scan data before any frame
        // Big-endian, and it counts its own two bytes: 00 10 gives 16, so i moves on by 18. Less
        // than 2 cannot be a real segment.
        size_t length = static_cast<size_t>(b[i + 2]) << 8 | b[i + 3];
        if (length < 2) return 0;
        i += 2 + length;
    }
    return 0;
}

std::optional<Picture> decodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits, std::string* why) {
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    if (!tj) return refuse(why, "JPEG decoder unavailable");
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(tj.get(), data, size, &w, &h, &subsampling, &colorspace) != 0)
        return refuse(why, std::string("bad JPEG: ") + tjGetErrorStr2(tj.get()));
    if (!sizeAllowed(w, h, limits, why)) return std::nullopt;
    Picture p(w, h);
    // A nonzero result may be only a warning, such as data that ends early; the picture is then
    // kept with what was decoded. Only a fatal error refuses it.
    if (tjDecompress2(tj.get(), data, size, p.rgba.data(), w, 0, h, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL)
        return refuse(why, std::string("bad JPEG: ") + tjGetErrorStr2(tj.get()));
    return p;
}

std::optional<Picture> decodePng(std::span<const uint8_t> bytes, const PictureLimits& limits, std::string* why) {
    int w = 0, h = 0, channels = 0;
    auto size = static_cast<int>(bytes.size());
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
        return refuse(why, std::string("bad PNG: ") + stbi_failure_reason());
    if (!sizeAllowed(w, h, limits, why)) return std::nullopt;
    // The 4 makes stb_image expand grey or RGB files to RGBA, so the pixels can be copied over as
    // they are.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) return refuse(why, std::string("bad PNG: ") + stbi_failure_reason());
    Picture p(w, h);
    std::memcpy(p.rgba.data(), pixels.get(), p.rgba.size());
    return p;
}
}  // namespace

std::optional<Picture> decodePicture(std::span<const uint8_t> bytes, const PictureLimits& limits, std::string* why) {
    if (bytes.size() > limits.maxBytes)
        return refuse(why, "picture of " + std::to_string(bytes.size()) + " bytes is over the byte limit");
    if (limits.baselineJpegOnly) {
        if (!isJpeg(bytes)) return refuse(why, "not a JPEG");
        // A progressive file has 0xC2 here and is refused.
        if (jpegFrameMarker(bytes) != 0xC0) return refuse(why, "not a baseline JPEG");
    }
    if (isJpeg(bytes)) return decodeJpeg(bytes, limits, why);
    if (isPng(bytes)) return decodePng(bytes, limits, why);
    return refuse(why, "neither JPEG nor PNG");
}

}  // namespace engine
