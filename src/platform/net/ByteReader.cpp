/*
 * Decodes fields by passing each read through take, which alone checks the bounds and moves pos_,
 * so one failure stops all later reads.
 */
#include "platform/net/ByteReader.h"

#include <bit>

namespace engine {

std::span<const uint8_t> ByteReader::take(size_t n) {
    // Subtracting avoids the overflow that pos_ + n could have for a huge n; pos_ never exceeds
    // the size.
    if (!ok_ || n > data_.size() - pos_) {
        ok_ = false;
        return {};
    }
    std::span<const uint8_t> part = data_.subspan(pos_, n);
    pos_ += n;
    return part;
}

uint8_t ByteReader::u8() {
    std::span<const uint8_t> b = take(1);
    return b.empty() ? 0 : b[0];
}

uint16_t ByteReader::u16() {
    std::span<const uint8_t> b = take(2);
    return b.empty() ? 0 : static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::u32() {
    std::span<const uint8_t> b = take(4);
    if (b.empty()) return 0;
    // Each byte is widened before the shift, since b[3] << 24 as an int could reach the sign bit.
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

float ByteReader::f32() { return std::bit_cast<float>(u32()); }

// If the length byte is missing, u8 gives 0 and take returns an empty view. Otherwise the text
// points into the buffer and must not outlive it.
std::string_view ByteReader::str8() { return asText(take(u8())); }

std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
