#pragma once
// A flag that threads wait on until it is raised, once. Waiting sleeps in
// the kernel at once: no spinning, no yielding, no mutex to take again after
// the wake, so a wake of many waiters costs one call. Linux only, as the
// server's epoll is.
#include <atomic>
#include <cstdint>

namespace scoreserver {

class FutexFlag {
public:
    void raise();
    void wait();

private:
    std::atomic<uint32_t> state_ = 0;
};

}  // namespace scoreserver
