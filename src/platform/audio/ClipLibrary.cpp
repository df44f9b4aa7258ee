/*
 * Stores clips by name; adding a second clip with the same name replaces the first.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

void ClipLibrary::add(ClipRef clip) {
    if (!clip) return;
    std::string name = clip->name();
    clips_[std::move(name)] = std::move(clip);
}

ClipRef ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(std::string(name));
    if (it != clips_.end()) return it->second;
    // Each unknown name is kept in missing_, which is mutable so that this const lookup can record
    // it.
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
        missing_.emplace_back(name);
        logWarn("audio: no clip named '{}'; that sound stays silent", name);
    }
    return nullptr;
}

}  // namespace engine
