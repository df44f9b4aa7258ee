#pragma once
// Sound clips by name, made or loaded at start-up and shared for the whole run.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
public:
    void add(ClipRef clip);
    // nullptr (logged once per name) when there is no such clip: the sound is simply not played.
    ClipRef find(std::string_view name) const;
    bool contains(std::string_view name) const { return clips_.count(std::string(name)) > 0; }
    size_t size() const { return clips_.size(); }

private:
    std::unordered_map<std::string, ClipRef> clips_;
    mutable std::vector<std::string> missing_;
};

}  // namespace engine
