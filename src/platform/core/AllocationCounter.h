#pragma once
// Counts heap allocations (every form of operator new) made by the calling
// thread, so frame code can be checked to allocate nothing. Costs one
// thread-local increment per allocation; active in every build.
#include <cstdint>

namespace engine {

uint64_t allocationCount();

}  // namespace engine
