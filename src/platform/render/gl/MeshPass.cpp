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

bool sameBatch(const auto& a, const auto& b) { return a.mesh == b.mesh && a.material == b.material && a.curved == b.curved; }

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
    if (!program_.build("mesh", shaders::meshVertex().c_str(), shaders::meshFragment().c_str())) return false;
    viewUniforms_.locate(program_);
    color_ = program_.uniform("uColor");
    texture_ = program_.uniform("uTexture");
    textureScale_ = program_.uniform("uTextureScale");
    emission_ = program_.uniform("uEmission");
    cutoff_ = program_.uniform("uCutoff");
    lightDirectionUniform_ = program_.uniform("uLightDirection");
    lightColorUniform_ = program_.uniform("uLightColor");
    ambient_ = program_.uniform("uAmbient");
    shadowPass_ = program_.uniform("uShadowPass");
    flatten_ = program_.uniform("uFlatten");
    instances_.create();
    opaque_.reserve(2048);
    transparent_.reserve(256);
    casters_.reserve(512);
    matrices_.reserve(2048 * 16);
    return true;
}

void MeshPass::setLight(const RenderScene& scene) {
    hasLight_ = !scene.lights().empty();
    if (!hasLight_) return;
    const DirectionalLight& l = *scene.lights().front();
    lightDirection_ = -l.transform().forward().normalized();
    lightColor_ = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
}

bool MeshPass::inView(const Mesh& mesh, const Mat4& model, bool curved, const FrameView& frame) {
    const Mesh::Sphere& s = mesh.boundingSphere();
    Vec3 centre = frame.view.transformPoint(model.transformPoint(s.centre));
    float scale = std::max({model.transformVector({1, 0, 0}).length(), model.transformVector({0, 1, 0}).length(),
                            model.transformVector({0, 0, 1}).length()});
    float radius = s.radius * scale;
    if (curved) {
        const CurvedWorld& bend = frame.settings->curvedWorld;
        radius *= bend.stretch(centre.z + radius);
        centre = bend.bend(centre);
    }
    return frame.volume.mayContain(centre, radius);
}

void MeshPass::collect(const RenderScene& scene, const FrameView& frame) {
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    drawCalls_ = 0;
    setLight(scene);
    for (const MeshRenderer* r : scene.meshes()) {
        if (!r->mesh || r->mesh->indices().empty() || !(frame.cullingMask & Layers::bit(r->object().layer()))) continue;
        const Material* mat = r->material ? r->material.get() : &fallbackMaterial();
        const Mat4& model = r->transform().localToWorld();
        float depth = frame.view.transformPoint(model.translationPart()).z;
        Item item{r->mesh.get(), mat, model, depth, r->curved, r->castShadow};
        // A caster out of sight may still throw its shadow into view.
        if (r->castShadow && !mat->transparent) casters_.push_back(item);
        if (!inView(*r->mesh, model, r->curved, frame)) continue;
        if (mat->transparent)
            transparent_.push_back(item);
        else
            opaque_.push_back(item);
    }
    auto byBatch = [](const Item& a, const Item& b) {
        if (a.curved != b.curved) return a.curved < b.curved;
        if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        // Nearest first inside a batch, so the depth test rejects hidden pixels before shading them.
        return a.depth < b.depth;
    };
    std::sort(opaque_.begin(), opaque_.end(), byBatch);
    std::sort(casters_.begin(), casters_.end(), byBatch);
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void MeshPass::upload(const std::vector<Item>& items) {
    matrices_.resize(items.size() * 16);
    for (size_t i = 0; i < items.size(); ++i) std::memcpy(&matrices_[i * 16], items[i].model.m, sizeof(float) * 16);
    instances_.upload(matrices_.data(), matrices_.size() * sizeof(float));
}

void MeshPass::applyMaterial(const Material& m, GpuCache& gpu) {
    glUniform4f(color_, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1f(emission_, m.getFloat("_Emission", 0));
    glUniform1f(cutoff_, m.getFloat("_Cutoff", 0));
    glUniform1f(textureScale_, m.getFloat("_TextureScale", 1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.texture(m.texture.get()));
}

void MeshPass::drawBatches(const std::vector<Item>& items, const FrameView& frame, GpuCache& gpu, bool shadow) {
    if (items.empty()) return;
    upload(items);
    program_.use();
    viewUniforms_.apply(frame);
    glUniform1i(texture_, 0);
    glUniform1i(shadowPass_, shadow ? 1 : 0);
    Vec3 dir = hasLight_ ? lightDirection_ : Vec3{0, 1, 0};
    glUniform3f(lightDirectionUniform_, dir.x, dir.y, dir.z);
    glUniform3f(lightColorUniform_, lightColor_.r, lightColor_.g, lightColor_.b);
    const Color& amb = frame.settings->ambient;
    glUniform3f(ambient_, amb.r, amb.g, amb.b);
    Mat4 flatten = shadow ? flattenOnto(frame.settings->shadowPlaneHeight + kShadowLift, -lightDirection_) : Mat4::identity();
    glUniformMatrix4fv(flatten_, 1, GL_FALSE, flatten.m);
    if (shadow) {
        const Color& s = frame.settings->shadowColor;
        glUniform4f(color_, s.r, s.g, s.b, s.a);
    }
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin + 1;
        while (end < items.size() && sameBatch(items[end], items[begin])) ++end;
        const Item& first = items[begin];
        if (const GpuMesh* g = gpu.mesh(*first.mesh)) {
            if (!shadow) applyMaterial(*first.material, gpu);
            viewUniforms_.setCurved(first.curved && frame.settings->curvedWorld.enabled);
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
    // Only a light shining downwards flattens anything onto the ground.
    if (!hasLight_ || lightDirection_.y < 0.05f || casters_.empty()) return;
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
