#pragma once
// An offscreen frame sized like the window. Screenshots draw into it and read
// it back, so a hidden or covered window still gives the real pixels; where
// the window's framebuffer lacks depth or stencil, every frame is drawn here
// and copied to the window.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace engine {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes (or remakes after a resize) the buffers; false if the driver refuses them.
    bool ensure(int width, int height);
    GLuint framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the frame to the window's own framebuffer.
    void present() const;
    // RGBA rows top to bottom of the whole frame.
    void read(std::vector<uint8_t>& rgba) const;

private:
    void release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Reads a rectangle of the bound read framebuffer, rows top to bottom.
void readRows(int x, int y, int width, int height, GLenum format, int channels, std::vector<uint8_t>& out);

}  // namespace engine
