#include "SharedPort.h"

#include <sys/socket.h>

namespace rooms {
namespace {

// Binding a plain socket fails wherever anyone holds the port, so a second
// server started on it is refused rather than quietly given half the players.
bool claimPort(ENetAddress& address) {
    ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (probe == ENET_SOCKET_NULL) return false;
    ENetAddress bound{};
    bool free = enet_socket_bind(probe, &address) == 0 && enet_socket_get_address(probe, &bound) == 0;
    enet_socket_destroy(probe);
    address.port = bound.port;
    return free;
}

ENetHost* openSharing(const ENetAddress& address, size_t peerSlots, size_t channels) {
    ENetHost* host = enet_host_create(nullptr, peerSlots, channels, 0, 0);
    if (!host) return nullptr;
    int on = 1;
    if (setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
        enet_socket_bind(host->socket, &address) != 0) {
        enet_host_destroy(host);
        return nullptr;
    }
    enet_socket_get_address(host->socket, &host->address);
    return host;
}

}  // namespace

std::vector<ENetHost*> openHostsOnOnePort(ENetAddress address, size_t count, size_t peerSlots, size_t channels) {
    std::vector<ENetHost*> hosts;
    if (count == 1) {
        // Alone on the port: bound the plain way, as before there were threads.
        if (ENetHost* host = enet_host_create(&address, peerSlots, channels, 0, 0)) hosts.push_back(host);
        return hosts;
    }
    if (!claimPort(address)) return hosts;
    for (size_t i = 0; i < count; ++i) {
        ENetHost* host = openSharing(address, peerSlots, channels);
        if (!host) {
            for (ENetHost* h : hosts) enet_host_destroy(h);
            hosts.clear();
            return hosts;
        }
        hosts.push_back(host);
    }
    return hosts;
}

}  // namespace rooms
