#pragma once
// Open connections counted per client address and in all, for the front's
// caps. The acceptor takes a place, any front thread gives it back. Thread-safe.
#include <mutex>
#include <string>
#include <unordered_map>

namespace scoreserver {

class ConnectionCaps {
public:
    ConnectionCaps(int maxConnections, int maxPerAddress) : max_(maxConnections), maxPerAddress_(maxPerAddress) {}

    // Takes a place for a new connection from `address`: nullptr, or why there is none.
    const char* take(const std::string& address);
    void giveBack(const std::string& address);

private:
    int max_;
    int maxPerAddress_;  // 0: no cap
    std::mutex mutex_;
    int open_ = 0;
    std::unordered_map<std::string, int> perAddress_;
};

}  // namespace scoreserver
