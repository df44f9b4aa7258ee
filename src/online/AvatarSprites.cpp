/*
 * Shrinks downloaded pictures and keeps them in the World's sprite library under names built from
 * their addresses. Adding does not scale, so a picture has to pass through AvatarThumbnail first
 * to stay within the size limit. Looking up and adding both answer with a sprite name, or an empty
 * string that ShowSprite ignores.
 */
#include "online/AvatarSprites.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

engine::Picture AvatarThumbnail(const engine::Picture& picture) {
    const int w = picture.width, h = picture.height;
    if (w <= kAvatarSide && h <= kAvatarSide) return picture;
    // The smaller ratio wins so that both sides fit: 512 x 256 gives 0.25 and becomes 128 x 64.
    const double scale = std::min(static_cast<double>(kAvatarSide) / w, static_cast<double>(kAvatarSide) / h);
    // A very thin picture would round to zero: 1000 x 2 scales its height to 0.256, which is
    // raised to 1.
    const int ow = std::max(1, static_cast<int>(w * scale)), oh = std::max(1, static_cast<int>(h * scale));
    engine::Picture out(ow, oh);
    for (int y = 0; y < oh; ++y) {
        // Each block ends where the next begins, so no source row is skipped or counted twice.
        // From 300 rows to 128, the first three blocks are rows 0-1, 2-3 and 4-6.
        const int y0 = y * h / oh, y1 = std::max(y0 + 1, (y + 1) * h / oh);
        for (int x = 0; x < ow; ++x) {
            const int x0 = x * w / ow, x1 = std::max(x0 + 1, (x + 1) * w / ow);
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += picture.rgba[(static_cast<size_t>(sy) * w + sx) * 4 + c];
            const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c) out.rgba[(static_cast<size_t>(y) * ow + x) * 4 + c] = static_cast<uint8_t>(sum[c] / n);
        }
    }
    return out;
}

std::string AvatarSpriteName(std::string_view url) { return "avatar:" + std::string(url); }

std::string CachedAvatarSprite(engine::World& world, std::string_view url) {
    std::string name = AvatarSpriteName(url);
    return engine::SpriteLibrary::of(world).find(name) ? name : std::string();
}

std::string AddAvatarSprite(engine::World& world, std::string_view url, engine::Picture picture) {
    std::string name = AvatarSpriteName(url);
    // A name already in the library passes the cap check, so a known avatar can be added again
    // when the library is full.
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    // The game's own sprites count too: they are few beside the cap.
    if (!sprites.find(name) && sprites.size() >= static_cast<size_t>(kMaxAvatarSprites)) {
        engine::logWarn("{} sprites loaded; the avatar {} keeps the empty picture", kMaxAvatarSprites,
                        engine::HttpRequest::loggable(url));
        return {};
    }
    sprites.add(name, std::move(picture));
    return name;
}

void ShowSprite(engine::World& world, engine::Handle imageObject, const std::string& sprite) {
    if (sprite.empty()) return;
    if (engine::SceneObject* o = world.resolve(imageObject))
        if (auto* image = o->getComponent<engine::Image>()) image->sprite = sprite;
}
