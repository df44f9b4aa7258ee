#pragma once
// Per-peer message allowance: `rate` per second sustained, `burst` at once.
#include <cstdint>

namespace rooms {

class TokenBucket {
public:
    TokenBucket(uint32_t rate, uint32_t burst, int64_t nowMs) : rate_(rate), burst_(burst), tokens_(burst), lastMs_(nowMs) {}
    // Spends one token; false when the peer is over its allowance.
    bool take(int64_t nowMs);

private:
    double rate_;
    double burst_;
    double tokens_;
    int64_t lastMs_;
};

}  // namespace rooms
