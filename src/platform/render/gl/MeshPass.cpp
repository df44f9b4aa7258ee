#include "platform/render/gl/MeshPass.h"

#include <algorithm>
#include <cstring>

#include "platform/render/DirectionalLight.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/Shaders.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kShadowLift = 0.02f;  // keeps flattened shadows above the ground they lie on

const Material& fallbackMaterial() {
    static const Material m(Color{0.8f, 0.8f, 0.8f, 1});
    return m;
}

constexpr float kLowestShadowLight = 0.05f;  // sine of the lowest sun that still flattens shadows onto the ground

bool sameBatch(const auto& a, const auto& b, bool shadow) {
    return a.mesh == b.mesh && (shadow || a.material == b.material) && a.curved == b.curved;
}

// Flattens world points onto the plane y = h along the light's travel direction.
Mat4 flattenOnto(float h, Vec3 travel) {
    Mat4 m;
    float kx = travel.x / travel.y, kz = travel.z / travel.y;
    m.m[4] = -kx;
    m.m[5] = 0;
    m.m[6] = -kz;
    m.m[12] = kx * h;
    m.m[13] = h;
    m.m[14] = kz * h;
    return m;
}
}  // namespace

bool MeshPass::init() {
    for (int i = 0; i < kShadowProgram; ++i)
        if (!programs_[i].build({.shadow = false, .textured = (i & 1) != 0, .cutout = (i & 2) != 0})) return false;
    if (!programs_[kShadowProgram].build({.shadow = true})) return false;
    instances_.create();
    opaque_.reserve(2048);
    transparent_.reserve(256);
    casters_.reserve(512);
    matrices_.reserve(2048 * 16);
    return true;
}

void MeshPass::setLight(const RenderScene& scene) {
    hasLight_ = !scene.lights().empty();
    if (!hasLight_) {
        light_ = {};
        return;
    }
    const DirectionalLight& l = *scene.lights().front();
    light_.direction = -l.transform().forward().normalized();
    light_.color = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
}

int MeshPass::litProgramFor(const Material& m) { return (m.texture ? 1 : 0) | (m.getFloat("_Cutoff", 0) > 0 ? 2 : 0); }

void MeshPass::useProgram(int index, const FrameView& frame) {
    const MeshProgram& p = programs_[index];
    if (begunPrograms_ & (1u << index)) {
        p.use();
        return;
    }
    begunPrograms_ |= 1u << index;
    Mat4 flatten = p.kind().shadow ? flattenOnto(frame.settings->shadowPlaneHeight + kShadowLift, -light_.direction) : Mat4::identity();
    p.begin(frame, light_, flatten);
}

MeshPass::Sphere MeshPass::worldSphere(const Mesh& mesh, const Mat4& model) {
    const Mesh::Sphere& s = mesh.boundingSphere();
    float scale = std::max({model.transformVector({1, 0, 0}).length(), model.transformVector({0, 1, 0}).length(),
                            model.transformVector({0, 0, 1}).length()});
    return {model.transformPoint(s.centre), s.radius * scale};
}

bool MeshPass::inView(const Sphere& world, bool curved, const FrameView& frame) {
    Vec3 centre = frame.view.transformPoint(world.centre);
    float radius = world.radius;
    if (curved) {
        const CurvedWorld& bend = frame.settings->curvedWorld;
        radius *= bend.stretch(centre.z + radius);
        centre = bend.bend(centre);
    }
    return frame.volume.mayContain(centre, radius);
}

bool MeshPass::shadowsFall() const { return hasLight_ && light_.direction.y >= kLowestShadowLight; }

void MeshPass::collect(const RenderScene& scene, const FrameView& frame) {
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    drawCalls_ = 0;
    begunPrograms_ = 0;
    setLight(scene);
    bool shadows = shadowsFall();
    Mat4 flatten = shadows ? flattenOnto(frame.settings->shadowPlaneHeight + kShadowLift, -light_.direction) : Mat4::identity();
    for (const MeshRenderer* r : scene.meshes()) {
        if (!r->mesh || r->mesh->indices().empty() || !(frame.cullingMask & Layers::bit(r->object().layer()))) continue;
        const Material* mat = r->material ? r->material.get() : &fallbackMaterial();
        const Mat4& model = r->transform().localToWorld();
        float depth = frame.view.transformPoint(model.translationPart()).z;
        Item item{r->mesh.get(), mat, model, depth, litProgramFor(*mat), r->curved, r->castShadow};
        Sphere bounds = worldSphere(*r->mesh, model);
        // A caster out of sight may still throw its shadow into view: its
        // flattened sphere is an ellipse no longer than radius / sin(elevation).
        if (shadows && r->castShadow && !mat->transparent &&
            inView({flatten.transformPoint(bounds.centre), bounds.radius / light_.direction.y}, r->curved, frame))
            casters_.push_back(item);
        if (!inView(bounds, r->curved, frame)) continue;
        if (mat->transparent)
            transparent_.push_back(item);
        else
            opaque_.push_back(item);
    }
    auto byBatch = [](const Item& a, const Item& b) {
        if (a.curved != b.curved) return a.curved < b.curved;
        if (a.program != b.program) return a.program < b.program;
        if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        // Nearest first inside a batch, so the depth test rejects hidden pixels before shading them.
        return a.depth < b.depth;
    };
    // Shadows are one colour: casters batch by mesh alone.
    auto byShadowBatch = [](const Item& a, const Item& b) {
        if (a.curved != b.curved) return a.curved < b.curved;
        return a.mesh->id() < b.mesh->id();
    };
    std::sort(opaque_.begin(), opaque_.end(), byBatch);
    std::sort(casters_.begin(), casters_.end(), byShadowBatch);
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void MeshPass::upload(const std::vector<Item>& items) {
    matrices_.resize(items.size() * 16);
    for (size_t i = 0; i < items.size(); ++i) std::memcpy(&matrices_[i * 16], items[i].model.m, sizeof(float) * 16);
    instances_.upload(matrices_.data(), matrices_.size() * sizeof(float));
}

void MeshPass::drawBatches(const std::vector<Item>& items, const FrameView& frame, GpuCache& gpu, bool shadow) {
    if (items.empty()) return;
    upload(items);
    int current = -1;
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin + 1;
        while (end < items.size() && sameBatch(items[end], items[begin], shadow)) ++end;
        const Item& first = items[begin];
        if (const GpuMesh* g = gpu.mesh(*first.mesh)) {
            int program = shadow ? kShadowProgram : first.program;
            if (program != current) useProgram(program, frame);
            current = program;
            const MeshProgram& p = programs_[program];
            if (!shadow) p.setMaterial(*first.material, gpu);
            p.setCurved(first.curved && frame.settings->curvedWorld.enabled);
            glBindVertexArray(g->vao);
            glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
            for (GLuint c = 0; c < 4; ++c)
                glVertexAttribPointer(GpuCache::kInstanceAttribute + c, 4, GL_FLOAT, GL_FALSE, 64,
                                      reinterpret_cast<void*>(begin * 64 + c * 16));
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - begin));
            ++drawCalls_;
        }
        begin = end;
    }
    glBindVertexArray(0);
}

void MeshPass::drawOpaque(const FrameView& frame, GpuCache& gpu) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    drawBatches(opaque_, frame, gpu, false);
}

void MeshPass::drawShadows(const FrameView& frame, GpuCache& gpu) {
    if (casters_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each pixel darkens once, however many casters overlap there.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawBatches(casters_, frame, gpu, true);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void MeshPass::drawTransparent(const FrameView& frame, GpuCache& gpu) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(transparent_, frame, gpu, false);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
