/*
 * Turns a camera's mesh renderers into sorted lists and those into instanced draw calls. collect
 * empties the lists, works out the light and the shadow matrix, and files visible renderers as
 * opaque or transparent and, separately, casters. The draw methods then upload one list at a time
 * and issue a call per run of alike neighbours, so batching depends on the sort before it. The
 * light, the matrix and the begun-program bits hold for one camera: collect comes before the
 * draws, and opaque meshes before the passes that test against their depth.
 */
#include "platform/render/gl/MeshPass.h"

#include <algorithm>
#include <cstddef>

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

// Made once and kept until exit, so an Item can hold its address, and renderers without a material
// share one material id.
const Material& fallbackMaterial() {
    static const Material m(Color{0.8f, 0.8f, 0.8f, 1});
    return m;
}

// At this limit a caster's bounding sphere is already stretched 1 / 0.05 = 20 times along the
// ground.
constexpr float kLowestShadowLight = 0.05f;  // sine of the lowest sun that still flattens shadows onto the ground

// Colour and emission travel with each instance: only a texture or a cut-out
// keeps a material to batches of its own, and shadows are all one colour.
bool sameBatch(const auto& a, const auto& b, bool shadow, int plainProgram) {
    // The bend is a uniform, not instance data, so curved and straight items cannot share a call.
    if (a.mesh != b.mesh || a.curved != b.curved) return false;
    return shadow || (a.program == b.program && (a.program == plainProgram || a.material == b.material));
}

// Flattens world points onto the plane y = h along the light's travel direction.
Mat4 flattenOnto(float h, Vec3 travel) {
    // A point moves along the light until its height is h: x' = x + kx * (h - y), and likewise z.
    // With travel (1, -1, 0) and h = 0.02, kx is -1 and the point (0, 3, 0) lands at (2.98, 0.02,
    // 0). travel.y must not be 0; begin calls this only when shadowsFall holds.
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
    // The index bits must mean the same here as in litProgramFor: 3 is both textured and cut out.
    for (int i = 0; i < kShadowProgram; ++i)
        if (!programs_[i].build({.shadow = false, .textured = (i & 1) != 0, .cutout = (i & 2) != 0})) return false;
    if (!programs_[kShadowProgram].build({.shadow = true})) return false;
    instances_.create();
    opaque_.reserve(2048);
    transparent_.reserve(256);
    casters_.reserve(512);
    instanceData_.reserve(2048);
    batches_.reserve(256);
    return true;
}

void MeshPass::setLight(const RenderScene& scene) {
    // Only the first light in the scene counts. Without one the colour is black, and hasLight_ has
    // to stop the shadows, since the default direction points straight up and would pass the
    // height test.
    hasLight_ = !scene.lights().empty();
    if (!hasLight_) {
        light_ = {};
        return;
    }
    const DirectionalLight& l = *scene.lights().front();
    // Stored as the way towards the light, the opposite of where it shines; begin negates it again
    // to flatten.
    light_.direction = -l.transform().forward().normalized();
    light_.color = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
}

// A textured material with a cut-out above 0 gives 1 | 2 = 3; one with neither gives 0, which is
// kPlainProgram.
int MeshPass::litProgramFor(const Material& m) { return (m.texture ? 1 : 0) | (m.getFloat("_Cutoff", 0) > 0 ? 2 : 0); }

void MeshPass::useProgram(int index, const FrameView& frame) {
    const MeshProgram& p = programs_[index];
    // Uniform values stay with a program, so going back to one already begun for this camera needs
    // only a bind. The bits are cleared in begin, because the next camera brings other matrices.
    if (begunPrograms_ & (1u << index)) {
        p.use();
        return;
    }
    begunPrograms_ |= 1u << index;
    p.begin(frame, light_, flatten_);
}

MeshPass::Sphere MeshPass::worldSphere(const Mesh& mesh, const Mat4& model) {
    const Mesh::Sphere& s = mesh.boundingSphere();
    // The longest transformed axis scales the radius: a scale of (1, 3, 2) turns a radius of 0.5
    // into 1.5.
    float scale = std::max({model.transformVector({1, 0, 0}).length(), model.transformVector({0, 1, 0}).length(),
                            model.transformVector({0, 0, 1}).length()});
    return {model.transformPoint(s.centre), s.radius * scale};
}

bool MeshPass::inView(const Sphere& world, bool curved, const FrameView& frame) {
    // The radius is carried over as it is, which holds while the view matrix only turns and moves.
    Vec3 centre = frame.view.transformPoint(world.centre);
    float radius = world.radius;
    if (curved) {
        const CurvedWorld& bend = frame.settings->curvedWorld;
        // The stretch is taken at the sphere's farthest depth, before the centre itself is bent.
        radius *= bend.stretch(centre.z + radius);
        centre = bend.bend(centre);
    }
    return frame.volume.mayContain(centre, radius);
}

bool MeshPass::shadowsFall() const { return hasLight_ && light_.direction.y >= kLowestShadowLight; }

void MeshPass::begin(const RenderScene& scene, const FrameView& frame) {
    opaque_.clear();
    transparent_.clear();
    casters_.clear();
    drawCalls_ = 0;
    begunPrograms_ = 0;
    // Must precede shadowsFall, which reads the light set here.
    setLight(scene);
    // With no shadows to cast the matrix is the identity; warm still draws casters then and needs
    // a usable one.
    flatten_ = shadowsFall() ? flattenOnto(frame.settings->shadowPlaneHeight + kShadowLift, -light_.direction) : Mat4::identity();
}

// `cull`: only what the camera may see, and the shadows that may fall into view.
void MeshPass::add(const MeshRenderer& r, const FrameView& frame, bool cull) {
    // Items keep plain pointers to the mesh and material, so the renderers must hold on to both
    // until the lists are drawn.
    const Material* mat = r.material ? r.material.get() : &fallbackMaterial();
    const Mat4& model = r.transform().localToWorld();
    float depth = frame.view.transformPoint(model.translationPart()).z;
    Sphere bounds = worldSphere(*r.mesh, model);
    Item item{r.mesh.get(), mat, model, depth, depth - bounds.radius, mat->getFloat("_Emission", 0), litProgramFor(*mat),
              r.curved, r.castShadow};
    // A caster out of sight may still throw its shadow into view: its
    // flattened sphere is an ellipse no longer than radius / sin(elevation).
    if (r.castShadow && !mat->transparent &&
        (!cull || (shadowsFall() && inView({flatten_.transformPoint(bounds.centre), bounds.radius / light_.direction.y}, r.curved, frame))))
        casters_.push_back(item);
    if (cull && !inView(bounds, r.curved, frame)) return;
    if (mat->transparent)
        transparent_.push_back(item);
    else
        opaque_.push_back(item);
}

void MeshPass::collect(const RenderScene& scene, const FrameView& frame) {
    begin(scene, frame);
    // add dereferences the mesh unchecked, so renderers without one, or without indices, are
    // dropped here along with those on layers the camera does not show.
    for (const MeshRenderer* r : scene.meshes())
        if (r->mesh && !r->mesh->indices().empty() && (frame.cullingMask & Layers::bit(r->object().layer()))) add(*r, frame, true);
    sortLists();
}

void MeshPass::warm(const RenderScene& scene, const std::vector<const MeshRenderer*>& renderers, const FrameView& frame, GpuCache& gpu) {
    // Replaces the lists a collect may have filled and leaves them cut down to a few items, so a
    // collect has to follow before real drawing.
    begin(scene, frame);
    for (const MeshRenderer* r : renderers)
        if (r->mesh && !r->mesh->indices().empty()) add(*r, frame, false);
    sortLists();
    // One instance of each batch is enough to make its copies and programs.
    auto firstOfBatches = [](std::vector<Item>& items, bool shadow) {
        // std::unique compares neighbours only, hence the sort before each call.
        items.erase(std::unique(items.begin(), items.end(), [shadow](const Item& a, const Item& b) { return sameBatch(a, b, shadow, kPlainProgram); }),
                    items.end());
    };
    firstOfBatches(opaque_, false);
    firstOfBatches(casters_, true);
    // The back-to-front order scatters equal meshes; sorting by mesh brings them together. Drawing
    // order is of no matter when warming.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.mesh->id() < b.mesh->id(); });
    firstOfBatches(transparent_, false);
    drawOpaque(frame, gpu);
    drawShadows(frame, gpu);
    drawTransparent(frame, gpu);
}

void MeshPass::sortLists() {
    auto byBatch = [](const Item& a, const Item& b) {
        // The keys down to the mesh are the ones sameBatch compares, so the items of a batch end
        // up side by side. Plain items count as material 0: a red and a blue cube of one mesh then
        // fall into the same run.
        if (a.curved != b.curved) return a.curved < b.curved;
        if (a.program != b.program) return a.program < b.program;
        uint64_t ma = a.program == kPlainProgram ? 0 : a.material->id(), mb = b.program == kPlainProgram ? 0 : b.material->id();
        if (ma != mb) return ma < mb;
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        // Nearest first inside a batch, so the depth test rejects hidden pixels before shading them.
        return a.nearDepth < b.nearDepth;
    };
    // Shadows are one colour: casters batch by mesh alone.
    auto byShadowBatch = [](const Item& a, const Item& b) {
        if (a.curved != b.curved) return a.curved < b.curved;
        return a.mesh->id() < b.mesh->id();
    };
    std::sort(opaque_.begin(), opaque_.end(), byBatch);
    std::sort(casters_.begin(), casters_.end(), byShadowBatch);
    // Blending needs the farthest first, so transparent items share a call only where neighbours
    // in depth happen to match.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void MeshPass::upload(const std::vector<Item>& items) {
    // Instances keep the order of the items, which lets a batch's begin serve as its offset in the
    // buffer.
    instanceData_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Instance& d = instanceData_[i];
        const float* m = items[i].model.m;  // column-major
        // Turns columns into rows: the x translation, m[12], becomes modelRows[3]. Shadows upload
        // the same matrices, as the flattening is a uniform of their program.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) d.modelRows[row * 4 + col] = m[col * 4 + row];
        d.color = items[i].material->color;
        d.emission = items[i].emission;
    }
    instances_.upload(instanceData_.data(), instanceData_.size() * sizeof(Instance));
}

void MeshPass::drawBatches(const std::vector<Item>& items, const FrameView& frame, GpuCache& gpu, bool shadow, bool nearestFirst) {
    if (items.empty()) return;
    upload(items);
    batches_.clear();
    // Cuts the list into half-open runs: meshes A, A, B give [0, 2) and [2, 3).
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin + 1;
        while (end < items.size() && sameBatch(items[end], items[begin], shadow, kPlainProgram)) ++end;
        batches_.push_back({begin, end, items[begin].nearDepth});
        begin = end;
    }
    // The batch with the nearest mesh first: a software rasterizer shades only
    // the pixels that pass the depth test, so near meshes hide far ones cheaply.
    if (nearestFirst)
        std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
            // Equal depths fall back to list order, since std::sort may otherwise swap them.
            // Moving whole batches leaves the uploaded offsets valid.
            return a.nearDepth != b.nearDepth ? a.nearDepth < b.nearDepth : a.begin < b.begin;
        });
    constexpr GLsizei stride = sizeof(Instance);
    int current = -1;
    for (const Batch& b : batches_) {
        const Item& first = items[b.begin];
        const GpuMesh* g = gpu.mesh(*first.mesh);
        if (!g) continue;
        int program = shadow ? kShadowProgram : first.program;
        if (program != current) useProgram(program, frame);
        current = program;
        const MeshProgram& p = programs_[program];
        if (!shadow) p.setMaterial(*first.material, gpu);
        // Set for every batch, because the program keeps the value of the batch before.
        p.setCurved(first.curved && frame.settings->curvedWorld.enabled);
        glBindVertexArray(g->vao);
        // The attribute pointers below record the buffer bound at that moment into the bound
        // vertex array, so both binds come first.
        glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
        // The draw call takes no first instance, so the pointers are moved to the batch instead:
        // one starting at item 10 reads its second row at 10 * sizeof(Instance) + 16.
        auto at = [&](size_t offset) { return reinterpret_cast<void*>(b.begin * sizeof(Instance) + offset); };
        for (GLuint r = 0; r < 3; ++r)
            glVertexAttribPointer(GpuCache::kInstanceAttribute + r, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, modelRows) + r * 16));
        glVertexAttribPointer(GpuCache::kInstanceAttribute + 3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
        glVertexAttribPointer(GpuCache::kInstanceAttribute + 4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emission)));
        glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.end - b.begin));
        ++drawCalls_;
    }
    // Keeps later index buffer binds from changing the last mesh's vertex array.
    glBindVertexArray(0);
}

void MeshPass::drawOpaque(const FrameView& frame, GpuCache& gpu) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    drawBatches(opaque_, frame, gpu, false, true);
}

void MeshPass::drawShadows(const FrameView& frame, GpuCache& gpu) {
    if (casters_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Shadows test against the opaque depth but leave it alone, so they cannot hide transparent
    // meshes drawn later.
    glDepthMask(GL_FALSE);
    // Flattened, a closed caster's faces towards the light become faces
    // towards a camera above the ground and cover the whole shadow; its other
    // faces would only rasterize the same pixels again.
    if (frame.position.y > frame.settings->shadowPlaneHeight + kShadowLift)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.4 over 1 gives 0.4 + 1
    // * 0.6 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each pixel darkens once, however many casters overlap there.
    glEnable(GL_STENCIL_TEST);
    // The first shadow pixel finds 0 and raises it to 1, and later ones there fail. The stencil
    // must therefore be 0 when the pass starts.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawBatches(casters_, frame, gpu, true, false);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void MeshPass::drawTransparent(const FrameView& frame, GpuCache& gpu) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(transparent_, frame, gpu, false, false);
    // Depth clears obey this mask too, so leaving it off would keep the old depth in the next
    // frame.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
