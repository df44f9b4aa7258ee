#pragma once
// Recent list replies, so a burst of players asking for the same list costs
// one query. An entry serves until a post is stored through this server
// (`generation` changes) or it is `maxAge` old, which bounds how stale a list
// can be when other servers write to the same database. Thread-safe.
#include <chrono>
#include <functional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace scoreserver {

class ListCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit ListCache(std::chrono::milliseconds maxAge) : maxAge_(maxAge) {}

    // The cached text for `key`, or what `make` returns (cached only if `make` does not throw).
    std::string get(const std::string& key, uint64_t generation, const std::function<std::string()>& make,
                    Clock::time_point now = Clock::now());

    static constexpr size_t kMaxEntries = 4096;

private:
    struct Entry {
        uint64_t generation;
        Clock::time_point made;
        std::string text;
    };
    std::chrono::milliseconds maxAge_;
    std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace scoreserver
