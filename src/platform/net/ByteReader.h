#pragma once
// Reads little-endian fields from a received buffer without copying. Any read
// past the end fails the reader for good: later reads return zeros and empty
// views, and ok() tells the caller to drop the whole message.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return ok_ && pos_ == data_.size(); }
    size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }
    void fail() { ok_ = false; }

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    float f32();
    std::span<const uint8_t> take(size_t n);
    std::span<const uint8_t> rest() { return take(remaining()); }
    // A u8 length, then that many bytes.
    std::string_view str8();

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

std::string_view asText(std::span<const uint8_t> bytes);
std::span<const uint8_t> asBytes(std::string_view text);

}  // namespace engine
