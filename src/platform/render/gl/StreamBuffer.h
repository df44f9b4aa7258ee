#pragma once
// A vertex buffer refilled every frame (instances, UI vertices). It grows by
// doubling and never shrinks, so steady frames reallocate nothing.
#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Creates the GL buffer; call once with a current context.
    void create() { glGenBuffers(1, &id_); }
    GLuint id() const { return id_; }
    // Binds it as the array buffer and replaces its start with `bytes` of `data`.
    void upload(const void* data, size_t bytes);

private:
    GLuint id_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine
