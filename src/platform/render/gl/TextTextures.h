#pragma once
// GPU copies of the texts on screen, one texture per Text element. A text is
// rasterized again only when its content, look or scale changed, and uploaded
// again only when the rasterizer's pixels did; entries of texts not drawn for
// a while are freed.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "platform/scene/Handle.h"
#include "platform/text/TextRasterizer.h"

namespace engine {

class TextTextures {
public:
    struct Drawn {
        GLuint texture = 0;
        int width = 0, height = 0;  // pixels
        float inkTop = 0, inkBottom = 0;  // rows of the letters, from the top
    };

    TextTextures() = default;
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of `text` drawn `scale` times its font size, fitted to a box
    // of `box` pixels; an empty result when nothing shows.
    Drawn get(TextRasterizer& rasterizer, const Text& text, Handle owner, float scale, Vec2 box);
    // Frees the textures of texts that were not drawn for a while.
    void endFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        uint64_t revision = 0, serial = 0;
        float scale = 0;
        Vec2 box{};
        int width = 0, height = 0;
        float inkTop = 0, inkBottom = 0;
        int64_t lastUsed = 0;
        TextRequest request;
    };
    static uint64_t key(Handle h) { return (static_cast<uint64_t>(h.generation) << 32) | h.slot; }
    void upload(Entry& e, const TextBitmap& bitmap);

    std::unordered_map<uint64_t, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
