#pragma once
// SipHash-2-4: a keyed hash, used where a stable identifier must not reveal its source.
#include <cstdint>
#include <string_view>

namespace engine {

uint64_t sipHash24(uint64_t k0, uint64_t k1, std::string_view data);

}  // namespace engine
