/*
 * Replaces the global operator new and delete for the whole program so that each request raises a
 * counter of the calling thread. The throwing forms of new go straight to one of two allocators,
 * plain or aligned, and the nothrow forms wrap the same calls and turn exceptions into null.
 */
#include "platform/core/AllocationCounter.h"

#include <cstdlib>
#include <new>

// The replacements allocate with malloc and free with free in every form, so
// a sanitizer build still pairs each allocation with its release.
namespace {
// One counter per thread needs no lock. It only grows, as frees are not subtracted, so compare two
// readings to measure a stretch of code.
thread_local uint64_t tAllocations = 0;

void* allocate(std::size_t size) {
    // Counted once per request, outside the retry loop, and even if the request then fails.
    ++tAllocations;
    // malloc(0) may return null, which would be taken for lack of memory, while new must return a
    // real pointer.
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        // Fetched anew each round, because a handler may free some memory and return, install
        // another handler, or throw. With none installed the request fails.
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    std::size_t a = static_cast<std::size_t>(align);
    // posix_memalign requires a multiple of the pointer size, so with 8-byte pointers an alignment
    // of 4 is raised to 8.
    if (a < sizeof(void*)) a = sizeof(void*);
    if (size == 0) size = 1;
    for (;;) {
        void* p = nullptr;
        if (posix_memalign(&p, a, size) == 0) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

template <class Fn>
void* noThrow(Fn&& fn) noexcept {
    // Catches everything, since a new handler may throw too and an exception leaving a noexcept
    // function ends the program.
    try {
        return fn();
    } catch (...) {
        return nullptr;
    }
}
}  // namespace

namespace engine {
uint64_t allocationCount() { return tAllocations; }
}  // namespace engine

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return noThrow([n] { return allocate(n); }); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return noThrow([n] { return allocate(n); }); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return noThrow([n, a] { return allocateAligned(n, a); });
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return noThrow([n, a] { return allocateAligned(n, a); });
}

// The size and alignment passed to the forms below are ignored: free needs neither, also for
// blocks from posix_memalign, and it accepts null.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
