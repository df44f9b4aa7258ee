#pragma once
// Several ENet hosts on one UDP port, one per service thread. The kernel
// hands each datagram to one of their sockets by the sender's address and
// port, so every connection stays with the host that accepted it.
#include <enet/enet.h>

#include <cstddef>
#include <vector>

namespace rooms {

// `count` hosts of `peerSlots` each bound to `address` (port 0: a free port,
// the same for all), or none when the port is taken (by anyone, another
// server of ours included) or the address cannot be bound.
std::vector<ENetHost*> openHostsOnOnePort(ENetAddress address, size_t count, size_t peerSlots, size_t channels);

}  // namespace rooms
