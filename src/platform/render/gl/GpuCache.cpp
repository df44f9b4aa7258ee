/*
 * Maps mesh and texture ids to GL objects and compares stored revisions with the originals to
 * decide when to upload again. Render textures share the texture map with images but are made by
 * framebuffer() and remade by size, not revision. Ids of destroyed originals gather in
 * GpuReleases, and collect() turns them into GL deletions. All of it, constructor and destructor
 * included, needs the GL context current.
 */
#include "platform/render/gl/GpuCache.h"

#include <cstddef>

#include "platform/render/GpuReleases.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"

namespace engine {
namespace {
// Acts on the texture bound to GL_TEXTURE_2D. A mipmap filter on a texture with only its base
// level would make it incomplete, so the caller says whether the levels exist.
void setSampling(const Texture& t, bool mipmaps) {
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint mag = t.smooth ? GL_LINEAR : GL_NEAREST;
    GLint min = t.smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
}
}  // namespace

GpuCache::GpuCache() {
    // Collecting lasts exactly as long as the cache, since collect() is what drains the ids here.
    GpuReleases::setCollecting(true);
    meshes_.reserve(256);
    textures_.reserve(256);
    released_.reserve(256);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) release(m);
    for (auto& [id, t] : textures_) release(t);
    glDeleteTextures(1, &white_);
    GpuReleases::setCollecting(false);
}

void GpuCache::release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    // Clearing the names and revision keeps a reused entry from passing for an uploaded one.
    m = {};
}

void GpuCache::release(GpuTexture& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.texture) glDeleteTextures(1, &t.texture);
    t = {};
}

// The pointer stays valid while other meshes are added, because unordered_map does not move its
// elements, but ends when collect() erases the entry.
const GpuMesh* GpuCache::mesh(const Mesh& m) {
    if (m.indices().empty()) return nullptr;
    GpuMesh& g = meshes_[m.id()];
    // A new entry holds revision 0, so the first upload happens because the mesh's revision
    // differs from that.
    if (g.revision == m.revision()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices().size() * sizeof(Vertex)), m.vertices().data(), GL_STATIC_DRAW);
    // The VAO records the index buffer binding, so this must happen while the VAO is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(uint32_t)), m.indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Only enabling and the per-instance step are fixed here; MeshPass sets the pointers for each
    // batch, as they depend on where its instances start.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(kInstanceAttribute + i);
        glVertexAttribDivisor(kInstanceAttribute + i, 1);
    }
    // Unbinding keeps later index buffer bindings from changing this mesh's VAO.
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(m.indices().size());
    g.revision = m.revision();
    return &g;
}

GLuint GpuCache::texture(const Texture* t) {
    if (!t) return white_;
    if (t->isRenderTarget()) {
        // Looks up without inserting: a render texture reads as white until framebuffer() has made
        // its storage.
        auto it = textures_.find(t->id());
        return it != textures_.end() && it->second.framebuffer ? it->second.texture : white_;
    }
    // Any texture that is not a render target is taken to be an ImageTexture.
    const auto* image = static_cast<const ImageTexture*>(t);
    if (image->picture().empty()) return white_;
    GpuTexture& g = textures_[t->id()];
    if (g.revision == image->revision()) return g.texture;
    if (!g.texture) glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->picture().width, image->picture().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->picture().rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    setSampling(*t, true);
    g.revision = image->revision();
    return g.texture;
}

// Makes the storage on first use and again when the size differs, which discards the old picture.
// The new framebuffer is left bound only when it was made here, so callers must bind the result
// themselves.
GLuint GpuCache::framebuffer(const RenderTexture& t) {
    GpuTexture& g = textures_[t.id()];
    if (g.framebuffer && g.width == t.width() && g.height == t.height()) return g.framebuffer;
    release(g);
    g.width = t.width();
    g.height = t.height();
    glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    // Null data reserves the pixels without defining them; they need a clear or a full draw first.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling(t, false);
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, g.width, g.height);
    glGenFramebuffers(1, &g.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    return g.framebuffer;
}

// Goes by whether framebuffer() has made an object for this texture, not by tracking draws.
bool GpuCache::drawn(const RenderTexture& t) const {
    auto it = textures_.find(t.id());
    return it != textures_.end() && it->second.framebuffer != 0;
}

// Frees GL objects whose names or GpuMesh pointers may have been handed out, so it belongs where
// no pass is still using them. Ids that were never uploaded have no entry and are skipped.
void GpuCache::collect() {
    GpuReleases::drain(GpuReleases::Kind::Mesh, released_);
    for (uint64_t id : released_)
        if (auto it = meshes_.find(id); it != meshes_.end()) {
            release(it->second);
            meshes_.erase(it);
        }
    GpuReleases::drain(GpuReleases::Kind::Texture, released_);
    for (uint64_t id : released_)
        if (auto it = textures_.find(id); it != textures_.end()) {
            release(it->second);
            textures_.erase(it);
        }
}

}  // namespace engine
