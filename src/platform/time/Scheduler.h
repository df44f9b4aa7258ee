#pragma once
// Delayed and repeating calls, of a component's named operation or of a callback.
// Calls due in the same frame run in due-time order, then in scheduling order.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

class Scheduler {
public:
    enum class Clock { Scaled, Unscaled };

    void schedule(Component* owner, std::string_view op, int64_t dueNs, int64_t intervalNs, Clock clock);
    // Callback owned by `owner` (may be null for engine-level calls).
    void scheduleCallback(Component* owner, std::function<void()> fn, int64_t dueNs, Clock clock);
    void cancel(const Component* owner, std::string_view op);
    void cancelAll(const Component* owner);
    bool isPending(const Component* owner, std::string_view op) const;
    bool isPending(const Component* owner) const;
    size_t pendingCount() const { return entries_.size(); }

    // Runs every call due at the given clocks.
    void run(int64_t scaledNowNs, int64_t unscaledNowNs);

private:
    struct Entry {
        Component* owner;
        std::string op;
        std::function<void()> callback;
        int64_t dueNs;
        int64_t intervalNs;  // 0: once
        Clock clock;
        uint64_t sequence;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> due_;
    uint64_t nextSequence_ = 1;
};

}  // namespace engine
