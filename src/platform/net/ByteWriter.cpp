/*
 * Appends numbers lowest byte first at the end of the shared buffer, so u32 0x01020304 is stored
 * as 04 03 02 01.
 */
#include "platform/net/ByteWriter.h"

#include <bit>
#include <cassert>

namespace engine {

void ByteWriter::u16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
}

void ByteWriter::f32(float v) { u32(std::bit_cast<uint32_t>(v)); }

void ByteWriter::str8(std::string_view s) {
    assert(s.size() <= 255);
    u8(static_cast<uint8_t>(s.size()));
    text(s);
}

// The offset counts from the start of the whole buffer, and four bytes must already be there.
void ByteWriter::patchU32(size_t offset, uint32_t v) {
    assert(offset + 4 <= out_.size());
    for (int i = 0; i < 4; ++i) out_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace engine
