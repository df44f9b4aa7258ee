#pragma once
// Draws a camera's meshes: opaque ones grouped by mesh into instanced calls
// (each instance brings its colour, so materials differing only in colour
// share a call), nearest first; then the planar shadows of casters, then
// transparent ones back to front.
#include <epoxy/gl.h>

#include <vector>

#include "platform/math/Mat4.h"
#include "platform/render/gl/FrameView.h"
#include "platform/render/gl/MeshProgram.h"
#include "platform/render/gl/StreamBuffer.h"

namespace engine {

class GpuCache;
class Material;
class Mesh;
class MeshRenderer;
class RenderScene;

class MeshPass {
public:
    MeshPass() = default;
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool init();
    // Sorts the camera's renderers into this frame's lists.
    void collect(const RenderScene& scene, const FrameView& frame);
    // Draws one of each batch the renderers make, in every pass they
    // take part in, without culling (the caller keeps the pixels out with an
    // empty scissor): their GPU copies and the driver's programs get made.
    void warm(const RenderScene& scene, const std::vector<const MeshRenderer*>& renderers, const FrameView& frame, GpuCache& gpu);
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
        float depth;      // of the origin, in view space
        float nearDepth;  // of the bounding sphere's nearest point
        float emission;
        int program;  // index into programs_
        bool curved;
        bool castShadow;
    };
    void begin(const RenderScene& scene, const FrameView& frame);
    void add(const MeshRenderer& r, const FrameView& frame, bool cull);
    void sortLists();
    void setLight(const RenderScene& scene);
    static int litProgramFor(const Material& m);
    // Binds the program, setting its per-camera uniforms the first time this camera uses it.
    void useProgram(int index, const FrameView& frame);
    struct Sphere {
        Vec3 centre;
        float radius;
    };
    static Sphere worldSphere(const Mesh& mesh, const Mat4& model);
    static bool inView(const Sphere& world, bool curved, const FrameView& frame);
    // Only a light shining downwards flattens anything onto the ground.
    bool shadowsFall() const;
    // What each instance reads (see GpuCache::kInstanceAttributes).
    struct Instance {
        float modelRows[12];  // the model matrix's top three rows: its last is always 0 0 0 1
        Color color;
        float emission;
    };
    struct Batch {
        size_t begin, end;  // items
        float nearDepth;
    };
    void upload(const std::vector<Item>& items);
    void drawBatches(const std::vector<Item>& items, const FrameView& frame, GpuCache& gpu, bool shadow, bool nearestFirst);

    // Lit variants by textured (bit 0) and cut out (bit 1), then the shadow one.
    static constexpr int kPlainProgram = 0;
    static constexpr int kShadowProgram = 4;
    MeshProgram programs_[kShadowProgram + 1];
    unsigned begunPrograms_ = 0;  // bit per program: per-camera uniforms set
    StreamBuffer instances_;
    std::vector<Item> opaque_, transparent_, casters_;
    std::vector<Instance> instanceData_;
    std::vector<Batch> batches_;
    MeshLight light_;
    Mat4 flatten_;  // onto the shadow plane along the light, this camera
    bool hasLight_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
