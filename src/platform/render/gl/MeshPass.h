#pragma once
// Draws a camera's meshes: opaque ones grouped by mesh and material into
// instanced calls, then the planar shadows of casters, then transparent ones
// back to front.
#include <epoxy/gl.h>

#include <vector>

#include "platform/math/Mat4.h"
#include "platform/render/gl/FrameView.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/StreamBuffer.h"

namespace engine {

class GpuCache;
class Material;
class Mesh;
class RenderScene;

class MeshPass {
public:
    MeshPass() = default;
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool init();
    // Sorts the camera's renderers into this frame's lists.
    void collect(const RenderScene& scene, const FrameView& frame);
    void drawOpaque(const FrameView& frame, GpuCache& gpu);
    void drawShadows(const FrameView& frame, GpuCache& gpu);
    void drawTransparent(const FrameView& frame, GpuCache& gpu);
    // Instanced draw calls issued since the last collect (for benchmarks).
    int drawCalls() const { return drawCalls_; }
    // Renderers in view this frame (the others were culled).
    int meshesInView() const { return static_cast<int>(opaque_.size() + transparent_.size()); }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Mat4 model;
        float depth;
        bool curved;
        bool castShadow;
    };
    void setLight(const RenderScene& scene);
    static bool inView(const Mesh& mesh, const Mat4& model, bool curved, const FrameView& frame);
    void upload(const std::vector<Item>& items);
    void drawBatches(const std::vector<Item>& items, const FrameView& frame, GpuCache& gpu, bool shadow);
    void applyMaterial(const Material& m, GpuCache& gpu);

    GlProgram program_;
    ViewUniforms viewUniforms_;
    GLint color_ = -1, texture_ = -1, textureScale_ = -1, emission_ = -1, cutoff_ = -1, lightDirectionUniform_ = -1, lightColorUniform_ = -1,
          ambient_ = -1, shadowPass_ = -1, flatten_ = -1;
    StreamBuffer instances_;
    std::vector<Item> opaque_, transparent_, casters_;
    std::vector<float> matrices_;
    Vec3 lightDirection_{0, 1, 0};  // towards the light
    Color lightColor_{0, 0, 0, 1};
    bool hasLight_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
