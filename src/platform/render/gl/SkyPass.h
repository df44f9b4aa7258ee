#pragma once
// Fills a camera's viewport with the sky gradient (one full-screen triangle).
#include <epoxy/gl.h>

#include "platform/render/gl/FrameView.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool init();
    void draw(const FrameView& frame);

private:
    GlProgram program_;
    GLint inverse_ = -1, top_ = -1, horizon_ = -1, bottom_ = -1;
    GLuint vao_ = 0;
};

}  // namespace engine
