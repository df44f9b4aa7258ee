/*
 * Owns an offscreen framebuffer with colour and depth-stencil renderbuffers, remade when the
 * requested size changes. A successful ensure() has to come before present() or read(), which
 * otherwise have no frame to copy. Reading goes through readRows(), which also serves whatever
 * other framebuffer is bound for reading.
 */
#include "platform/render/gl/FrameTarget.h"

#include <cstring>

#include "platform/core/Log.h"

namespace engine {

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool FrameTarget::ensure(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Nothing is bound on this path, whereas a rebuild leaves the new framebuffer bound, so
    // callers can't rely on ensure() for the binding.
    if (framebuffer_ && width == width_ && height == height_) return true;
    release();
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("renderer: {}x{} frame buffer incomplete; nothing is drawn", width, height);
        // Dropping the names and size makes the next ensure() try again instead of taking the
        // early return.
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void FrameTarget::present() const {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and target rectangles are equal, so pixels are copied unscaled, and only colour is
    // transferred.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::read(std::vector<uint8_t>& rgba) const {
    if (!framebuffer_) {
        rgba.clear();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    readRows(0, 0, width_, height_, GL_RGBA, 4, rgba);
}

void readRows(int x, int y, int width, int height, GLenum format, int channels, std::vector<uint8_t>& out) {
    size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    out.resize(row * static_cast<size_t>(height));
    // Rows must be packed tightly to fit the buffer: 5 RGB pixels take 15 bytes, which the default
    // alignment of 4 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, format, GL_UNSIGNED_BYTE, out.data());
    // GL gives the bottom row first.
    std::vector<uint8_t> swap(row);
    // Swaps rows from both ends inwards; with height 5 it swaps 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = out.data() + static_cast<size_t>(top) * row;
        uint8_t* b = out.data() + static_cast<size_t>(bottom) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

}  // namespace engine
