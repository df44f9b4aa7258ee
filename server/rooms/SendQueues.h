#pragma once
// The bytes handed to ENet for each peer slot that ENet has not finished with
// yet (an unreliable message until it is sent, a reliable one until the peer
// acknowledges it). Every packet made here reports back when ENet frees it,
// so the counts are exact whatever ENet does with the packet. ENet frees
// packets on the thread that services its host while other threads read the
// counts and make packets (those under the server's lock), so the counts are atomic.
#include <enet/enet.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rooms {

class SendQueues {
public:
    // `total` and `peak` are published for counts() on other threads.
    SendQueues(std::atomic<uint64_t>& total, std::atomic<uint64_t>& peak) : total_(total), peak_(peak) {}
    SendQueues(const SendQueues&) = delete;
    SendQueues& operator=(const SendQueues&) = delete;

    // Once, before any packet: one queue for each peer slot of every host.
    void resize(size_t slots);
    // A packet counted against `slot` until ENet frees it; the caller hands it to enet_peer_send.
    ENetPacket* make(size_t slot, std::span<const uint8_t> bytes, bool reliable);
    size_t bytes(size_t slot) const { return slots_[slot].bytes.load(std::memory_order_relaxed); }
    // Gives the allocator's free pages back to the system once a large backlog
    // has drained, so the process shrinks again after a slow peer.
    void returnMemoryAfterLargeDrain();

private:
    struct Slot {
        SendQueues* owner = nullptr;
        std::atomic<size_t> bytes{0};
    };
    static void onFreed(ENetPacket* packet);

    std::vector<Slot> slots_;
    std::atomic<uint64_t>& total_;
    std::atomic<uint64_t>& peak_;
    uint64_t highWater_ = 0;  // the most held at once since memory was last returned
};

}  // namespace rooms
