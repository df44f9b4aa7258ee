/*
 * Stores each value as a 32-bit byte count followed by its bytes, so values come back in the order
 * they were written.
 */
#include "platform/net/rooms/SerializationStream.h"

#include <cassert>

#include "platform/net/ByteWriter.h"

namespace engine {

void SerializationStream::write(std::span<const uint8_t> value) {
    assert(out_ && "write on a stream being read");
    ByteWriter w(*out_);
    w.u32(static_cast<uint32_t>(value.size()));
    w.bytes(value);
    ++written_;
}

std::optional<std::span<const uint8_t>> SerializationStream::read() {
    if (out_ || in_.remaining() == 0) return std::nullopt;
    uint32_t size = in_.u32();
    std::span<const uint8_t> value = in_.take(size);
    // A count larger than the bytes left fails here.
    if (!in_.ok()) return std::nullopt;
    return value;
}

}  // namespace engine
