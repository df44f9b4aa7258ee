/*
 * Refills one GL buffer from its start on each upload, enlarging the storage under the same id
 * when the data no longer fits.
 */
#include "platform/render/gl/StreamBuffer.h"

#include <algorithm>

namespace engine {

StreamBuffer::~StreamBuffer() {
    if (id_) glDeleteBuffers(1, &id_);
}

void StreamBuffer::upload(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (bytes > capacity_) {
        // With capacity 1000, a request for 1200 bytes allocates 2000 and one for 5000 allocates
        // 5000. The old contents are dropped, which the write from offset 0 allows for.
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
