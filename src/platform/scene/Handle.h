#pragma once
// A handle names a scene object and survives its death: resolve it at each use.
#include <cstdint>

namespace engine {

struct Handle {
    uint32_t slot = 0;        // 0 is never used: a default handle resolves to nothing
    uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
    constexpr explicit operator bool() const { return slot != 0; }
};

}  // namespace engine
