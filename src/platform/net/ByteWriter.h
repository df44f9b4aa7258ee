#pragma once
// Appends little-endian fields to a byte buffer the caller owns and reuses.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void f32(float v);
    void bytes(std::span<const uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
    void text(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
    // A u8 length, then the bytes; the caller keeps it within 255 bytes.
    void str8(std::string_view s);
    // Overwrites a u32 written earlier at `offset` (a length known only later).
    void patchU32(size_t offset, uint32_t v);
    size_t size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

}  // namespace engine
