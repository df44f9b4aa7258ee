#include "SendQueues.h"

#include <malloc.h>

#include <algorithm>

namespace rooms {
namespace {

// Returning memory walks the whole heap; only a drain this large is worth it.
constexpr uint64_t kDrainWorthReturning = 8u << 20;

}  // namespace

void SendQueues::resize(size_t slots) {
    slots_ = std::vector<Slot>(slots);
    for (Slot& s : slots_) s.owner = this;
}

ENetPacket* SendQueues::make(size_t slot, std::span<const uint8_t> bytes, bool reliable) {
    // Unreliable messages larger than a datagram travel as unreliable fragments
    // rather than silently turning reliable.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    Slot& s = slots_[slot];
    packet->userData = &s;
    packet->freeCallback = &SendQueues::onFreed;
    size_t held = s.bytes.fetch_add(bytes.size(), std::memory_order_relaxed) + bytes.size();
    uint64_t total = total_.fetch_add(bytes.size(), std::memory_order_relaxed) + bytes.size();
    highWater_ = std::max(highWater_, total);
    if (held > peak_.load(std::memory_order_relaxed)) peak_.store(held, std::memory_order_relaxed);
    return packet;
}

void SendQueues::onFreed(ENetPacket* packet) {
    auto* s = static_cast<Slot*>(packet->userData);
    s->bytes.fetch_sub(packet->dataLength, std::memory_order_relaxed);
    s->owner->total_.fetch_sub(packet->dataLength, std::memory_order_relaxed);
}

void SendQueues::returnMemoryAfterLargeDrain() {
    uint64_t total = total_.load(std::memory_order_relaxed);
    if (highWater_ - total < kDrainWorthReturning) return;
    highWater_ = total;
    malloc_trim(0);
}

}  // namespace rooms
