/*
 * Keeps a World's named pictures as shared textures; encoded bytes are decoded first and then take
 * the same path as ready pictures.
 */
#include "platform/render/SpriteLibrary.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

SpriteLibrary& SpriteLibrary::of(World& world) {
    if (SpriteLibrary* s = world.system<SpriteLibrary>()) return *s;
    return world.addSystem<SpriteLibrary>();
}

void SpriteLibrary::add(std::string name, Picture picture) {
    auto it = sprites_.find(name);
    // A known name keeps its ImageTexture and only gets new pixels, so pointers from find stay
    // valid.
    if (it != sprites_.end())
        it->second->setPicture(std::move(picture));
    else
        sprites_.emplace(std::move(name), ImageTexture::make(std::move(picture)));
}

bool SpriteLibrary::addEncoded(std::string name, std::span<const uint8_t> bytes) {
    // Decoding precedes any change, so bad bytes leave an existing sprite alone.
    std::optional<Picture> p = Picture::decode(bytes);
    if (!p) {
        logWarn("sprite '{}' not added: its bytes are no picture", name);
        return false;
    }
    add(std::move(name), std::move(*p));
    return true;
}

ImageTexture* SpriteLibrary::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

}  // namespace engine
