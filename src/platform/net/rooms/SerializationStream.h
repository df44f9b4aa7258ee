#pragma once
// The values of one update of a networked object: written by its owner's
// observers, read in the same order by the other players' copies. Each value
// is a byte array; an update with no values is not sent at all.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/net/ByteReader.h"

namespace engine {

class SerializationStream {
public:
    // Appends to `out`, which the caller clears and reuses.
    static SerializationStream writer(std::vector<uint8_t>& out) { return SerializationStream(&out, {}); }
    static SerializationStream reader(std::span<const uint8_t> values) { return SerializationStream(nullptr, values); }

    bool isWriting() const { return out_ != nullptr; }
    void write(std::span<const uint8_t> value);
    // The next value, or nothing when the update holds no more.
    std::optional<std::span<const uint8_t>> read();
    size_t written() const { return written_; }

private:
    SerializationStream(std::vector<uint8_t>* out, std::span<const uint8_t> in) : out_(out), in_(in) {}
    std::vector<uint8_t>* out_;
    ByteReader in_;
    size_t written_ = 0;
};

// Implemented by components that take part in their object's updates; the
// object's NetworkView calls every one of them, in component order.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void onSerializeNetworkView(SerializationStream& stream) = 0;
};

}  // namespace engine
