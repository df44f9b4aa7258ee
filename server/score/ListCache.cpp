/*
 * Looks a list up under a shared lock and, on a miss, makes and stores it.
 */
#include "ListCache.h"

#include <mutex>

namespace scoreserver {

std::string ListCache::get(const std::string& key, uint64_t generation, const std::function<std::string()>& make,
                           Clock::time_point now) {
    if (maxAge_.count() <= 0) return make();
    {
        std::shared_lock lock(mutex_);
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.generation == generation && now - it->second.made < maxAge_)
            return it->second.text;
    }
    // Runs without the lock, so a slow make() holds up no other list; threads missing together may
    // each call it.
    std::string text = make();
    std::unique_lock lock(mutex_);
    if (entries_.size() >= kMaxEntries) entries_.clear();  // keys are few (lists x countries); this is a safety net
    entries_[key] = {generation, now, text};
    return text;
}

}  // namespace scoreserver
