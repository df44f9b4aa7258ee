#include "FutexFlag.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>

namespace scoreserver {

namespace {
constexpr uint32_t kLowered = 0, kWaitedOn = 1, kRaised = 2;

void futex(std::atomic<uint32_t>& word, int op, uint32_t value) {
    static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), op | FUTEX_PRIVATE_FLAG, value, nullptr, nullptr, 0);
}
}  // namespace

void FutexFlag::raise() {
    // The kernel is called only when someone sleeps on the flag.
    if (state_.exchange(kRaised, std::memory_order_acq_rel) == kWaitedOn) futex(state_, FUTEX_WAKE, INT_MAX);
}

void FutexFlag::wait() {
    uint32_t s = state_.load(std::memory_order_acquire);
    while (s != kRaised) {
        if (s == kLowered && !state_.compare_exchange_weak(s, kWaitedOn, std::memory_order_acq_rel)) continue;
        // The kernel sleeps only while the word still says someone waits, so a raise in between
        // is never missed.
        futex(state_, FUTEX_WAIT, kWaitedOn);
        s = state_.load(std::memory_order_acquire);
    }
}

}  // namespace scoreserver
