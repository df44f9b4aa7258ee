#pragma once
// Named pictures for UI images (Image::sprite): icons, buttons and panels made
// by code at start-up or decoded from bytes in memory. One per World; works
// without GL.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/ImageTexture.h"
#include "platform/scene/System.h"

namespace engine {

class SpriteLibrary : public System {
public:
    // The World's sprite library, made on first use.
    static SpriteLibrary& of(World& world);

    // Adds or replaces a sprite.
    void add(std::string name, Picture picture);
    // Decodes PNG/JPEG bytes; false (one log line, nothing added) when they do not decode.
    bool addEncoded(std::string name, std::span<const uint8_t> bytes);
    // nullptr when there is no sprite of that name.
    ImageTexture* find(std::string_view name) const;
    size_t size() const { return sprites_.size(); }
    template <class Fn>
    void forEach(Fn&& fn) const {
        for (const auto& [name, texture] : sprites_) fn(*texture);
    }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<ImageTexture>, NameHash, std::equal_to<>> sprites_;
};

}  // namespace engine
