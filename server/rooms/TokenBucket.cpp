/*
 * Refills by elapsed time on each take: at 120 per second, 50 ms give back 6 tokens.
 */
#include "TokenBucket.h"

#include <algorithm>

namespace rooms {

bool TokenBucket::take(int64_t nowMs) {
    if (nowMs > lastMs_) {
        tokens_ = std::min(burst_, tokens_ + rate_ * static_cast<double>(nowMs - lastMs_) / 1000.0);
        lastMs_ = nowMs;
    }
    if (tokens_ < 1.0) return false;
    tokens_ -= 1.0;
    return true;
}

}  // namespace rooms
