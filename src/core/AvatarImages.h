#pragma once
// Pictures downloaded while the game runs (players' avatars) shown in UI
// images. The online side installs the real loader in
// engine::ServiceSlot<AvatarImages>; without it the images keep what they show.
#include <string>

#include "platform/scene/Handle.h"

class AvatarImages {
public:
    virtual ~AvatarImages() = default;
    // Shows the picture at `url` in the Image of `imageObject` once it is loaded; a newer
    // request supersedes an older one still on its way. "Null" or a failed download changes nothing.
    virtual void LoadAvatar(const std::string& /*url*/, engine::Handle /*imageObject*/) {}
};
