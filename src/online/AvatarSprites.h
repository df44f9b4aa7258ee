#pragma once
// Downloaded avatars as sprites of the World's sprite library, named after
// their address, so that every row and panel showing the same player shares
// one picture, and a picture loaded once shows at once the next time. Each is
// scaled down to fit 128 x 128 pixels; past a cap no further ones are added
// (the row keeps its template picture), which bounds their memory.
#include <string>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/scene/Handle.h"

namespace engine {
class World;
}

inline constexpr int kAvatarSide = 128;
inline constexpr int kMaxAvatarSprites = 600;

// The whole picture scaled down (box filter) to fit kAvatarSide; a smaller one as it is.
engine::Picture AvatarThumbnail(const engine::Picture& picture);

std::string AvatarSpriteName(std::string_view url);
// The sprite of `url` when it was loaded before, else "".
std::string CachedAvatarSprite(engine::World& world, std::string_view url);
// Adds the picture as the sprite of `url`; "" when the cap is reached.
std::string AddAvatarSprite(engine::World& world, std::string_view url, engine::Picture picture);
// Sets the Image of `imageObject` (when it still exists) to `sprite`.
void ShowSprite(engine::World& world, engine::Handle imageObject, const std::string& sprite);
