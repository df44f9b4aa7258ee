#pragma once
// GPU copies of meshes and textures, keyed by their ids, uploaded on first use
// and again when their revision changes, freed when the original goes away.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;
class RenderTexture;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint64_t revision = 0;
};

class GpuCache {
public:
    // Attribute locations 3..8 of every mesh VAO are read per instance: the
    // model matrix (3..6), the colour (7) and the emission (8).
    static constexpr GLuint kInstanceAttribute = 3;
    static constexpr GLuint kInstanceAttributes = 5;

    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // nullptr for a mesh without triangles.
    const GpuMesh* mesh(const Mesh& m);
    // The texture object to sample; the white texture for nothing.
    GLuint texture(const Texture* t);
    GLuint white() const { return white_; }
    // The framebuffer of a render texture (made, or remade after a resize, here).
    GLuint framebuffer(const RenderTexture& t);
    // The render texture has been drawn into at least once.
    bool drawn(const RenderTexture& t) const;
    // Frees the copies of meshes and textures that went away.
    void collect();

private:
    struct GpuTexture {
        GLuint texture = 0, framebuffer = 0, depth = 0;
        int width = 0, height = 0;
        uint64_t revision = 0;
    };
    void release(GpuTexture& t);
    void release(GpuMesh& m);

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::vector<uint64_t> released_;
    GLuint white_ = 0;
};

}  // namespace engine
