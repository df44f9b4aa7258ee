/*
 * Keeps one GL texture per text owner and renews it in two steps: get asks the rasterizer for
 * pixels when the request's inputs differ, and upload sends them when their serial differs. get
 * stamps the entry with frame_; endFrame advances that counter and drops stale entries, so it
 * should run once per frame. Work on the textures needs a current GL context.
 */
#include "platform/render/gl/TextTextures.h"

namespace engine {
namespace {
constexpr int64_t kForgetAfterFrames = 120;
}

TextTextures::~TextTextures() {
    for (auto& [k, e] : entries_)
        if (e.texture) glDeleteTextures(1, &e.texture);
}

void TextTextures::upload(Entry& e, const TextBitmap& bitmap) {
    // A counter that changes every frame keeps its size mostly: its pixels
    // then go into the storage it has instead of a new one.
    bool sameSize = e.texture && e.width == bitmap.width && e.height == bitmap.height;
    // These overwrite the old size, so sameSize has to be worked out first.
    e.serial = bitmap.serial;
    e.width = bitmap.width;
    e.height = bitmap.height;
    e.inkTop = bitmap.inkTop;
    e.inkBottom = bitmap.inkBottom;
    // An empty bitmap, or one with too few bytes (10 by 4 pixels need 160), leaves the width at 0,
    // which makes get return nothing. A texture the entry already has is kept for the next usable
    // bitmap.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.rgba.size() < static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4) {
        e.width = e.height = 0;
        return;
    }
    if (!e.texture) {
        glGenTextures(1, &e.texture);
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameSize)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
}

TextTextures::Drawn TextTextures::get(TextRasterizer& rasterizer, const Text& text, Handle owner, float scale, Vec2 box) {
    if (text.text().empty()) return {};
    Entry& e = entries_[key(owner)];
    e.lastUsed = frame_;
    bool changed = e.revision != text.revision() || e.scale != scale || e.box.x != box.x || e.box.y != box.y;
    if (changed) {
        fillTextRequest(text, scale, box, e.request);
        e.revision = text.revision();
        e.scale = scale;
        e.box = box;
        const TextBitmap& bitmap = rasterizer.render(e.request);
        if (bitmap.serial != e.serial || !e.texture) upload(e, bitmap);
    }
    if (!e.texture || e.width <= 0) return {};
    return {e.texture, e.width, e.height, e.inkTop, e.inkBottom};
}

void TextTextures::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last drawn in frame 10 is freed when frame_ reaches 131, as 121 exceeds 120.
        if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
