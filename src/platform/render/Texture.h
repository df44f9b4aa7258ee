#pragma once
// Something the renderer may sample: pixels in memory (ImageTexture) or a
// camera's target (RenderTexture). The GPU copy belongs to the renderer, which
// frees it once the texture goes away. Works without GL.
#include <cstdint>

namespace engine {

class Texture {
public:
    explicit Texture(int width, int height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Rendered into by a camera (rows bottom to top on the GPU).
    virtual bool isRenderTarget() const { return false; }

    bool smooth = true;  // linear filtering; false for crisp pixel art
    bool repeat = true;  // wrap instead of clamp

protected:
    void resize(int width, int height);

private:
    uint64_t id_;
    int width_, height_;
};

}  // namespace engine
