/*
 * Draws one World's picture with OpenGL and reads pixels back. create() builds the passes and
 * registers the renderer with the RenderScene; render() then picks a framebuffer and hands it to
 * drawFrame(), which sorts the cameras, runs drawCamera() for those whose turn it is and puts the
 * UI on top. capture() goes through the same drawing path into an offscreen frame, at the size
 * last given to render(). The passes all work on the same global GL state, so the order of binds,
 * scissor changes and passes matters.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/InsertionSort.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/FrameTarget.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/SpritePass.h"
#include "platform/render/gl/UiPass.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

// The GL objects of the renderer, kept out of the public header.
struct FrameParts {
    // Members are destroyed in reverse order, so the cache outlives the passes that are handed it.
    GpuCache gpu;
    FrameTarget frame;
    SkyPass sky;
    MeshPass meshes;
    SpritePass sprites;
    UiPass ui;
};

namespace {
struct PixelRect {
    int x, y, width, height;
};

// Rounds the edges, not the size, so neighbouring viewports meet without gap or overlap. On a
// target 101 pixels wide split at 0.5, the left one gets x 0 and width 51, the right one x 51 and
// width 50. Parts reaching past the target are cut off, and a viewport wholly outside ends up with
// no size.
PixelRect viewportOf(const Camera& c, int targetWidth, int targetHeight) {
    auto fit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    float x0 = fit(c.viewport.x), y0 = fit(c.viewport.y);
    float x1 = fit(c.viewport.x + c.viewport.width), y1 = fit(c.viewport.y + c.viewport.height);
    int x = static_cast<int>(std::lround(x0 * static_cast<float>(targetWidth)));
    int y = static_cast<int>(std::lround(y0 * static_cast<float>(targetHeight)));
    return {x, y, static_cast<int>(std::lround(x1 * static_cast<float>(targetWidth))) - x,
            static_cast<int>(std::lround(y1 * static_cast<float>(targetHeight))) - y};
}

// glClear ignores the viewport but obeys the scissor, so the caller must first set the scissor to
// the camera's rectangle. A Sky camera skips the colour because the sky pass paints it later.
void clearFor(const Camera& c) {
    switch (c.clear) {
        case ClearMode::Color:
            glClearColor(c.clearColor.r, c.clearColor.g, c.clearColor.b, c.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearMode::Sky:
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            // Planar shadows count on a clear stencil.
            glClear(GL_STENCIL_BUFFER_BIT);
            break;
    }
}

// Clears its own colour (or covers it with sky), depth and stencil over the whole frame.
bool paintsWholeFrame(const Camera& c) {
    const Rect& v = c.viewport;
    bool whole = v.x <= 0 && v.y <= 0 && v.x + v.width >= 1 && v.y + v.height >= 1;
    return whole && (c.clear == ClearMode::Color || c.clear == ClearMode::Sky);
}

// Planar shadows need the stencil, every camera the depth buffer.
bool windowHasDepthAndStencil() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto bits = [](GLenum attachment, GLenum size) {
        GLint type = GL_NONE, value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        // The size may be asked only of an attachment that exists; otherwise the query is a GL
        // error. A missing one therefore counts as 0 bits.
        if (type != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &value);
        return value;
    };
    bool enough = bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) >= 24 && bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) >= 8;
    return enough;
}
}  // namespace

Renderer::Renderer(World& world) : world_(world) {}

// The scene outlives the renderer, so it must not keep a pointer to it.
Renderer::~Renderer() { RenderScene::of(world_).setBackend(nullptr); }

std::unique_ptr<Renderer> Renderer::create(World& world) {
    std::unique_ptr<Renderer> r(new Renderer(world));
    if (!r->init()) return nullptr;
    return r;
}

bool Renderer::init() {
    parts_ = std::make_unique<FrameParts>();
    if (!parts_->sky.init() || !parts_->meshes.init() || !parts_->sprites.init() || !parts_->ui.init()) {
        logError("renderer: shaders do not build on '{}'; no picture", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return false;
    }
    logInfo("renderer: OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    cameraOrder_.reserve(8);
    drawsIntoWindow_ = windowHasDepthAndStencil();
    if (!drawsIntoWindow_) logInfo("renderer: the window's framebuffer lacks depth or stencil; frames are drawn offscreen and copied");
    // Registered last, so that the scene is not given a renderer whose shaders failed to build.
    RenderScene::of(world_).setBackend(this);
    return true;
}

void Renderer::render(Vec2 pixels) {
    // Remembered even when the size is zero, so capture() after such a call returns an empty
    // picture.
    lastSize_ = pixels;
    int width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
    if (width <= 0 || height <= 0) return;
    if (drawsIntoWindow_) {
        drawFrame({0, width, height});
    } else if (parts_->frame.ensure(width, height)) {
        drawFrame({parts_->frame.framebuffer(), width, height});
        parts_->frame.present();
    }
    checkErrors();
}

void Renderer::drawFrame(const Target& target) {
    FrameParts& p = *parts_;
    stats_ = {};
    p.gpu.collect();
    RenderScene& scene = RenderScene::of(world_);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    // Comes after the bind above, since prepare() issues its draws into whatever framebuffer is
    // bound.
    if (scene.takePrepareRequest()) prepare(scene, target);
    cameraOrder_.assign(scene.cameras().begin(), scene.cameras().end());
    insertionSort(cameraOrder_, [](const Camera* a, const Camera* b) {
        // Texture cameras go before window cameras, so a texture can be filled before a mesh shows
        // it in the same frame. Depth decides only within each group: a texture camera of depth 5
        // still precedes a window camera of depth 0.
        if ((a->target != nullptr) != (b->target != nullptr)) return a->target != nullptr;
        return a->depth < b->depth;
    });
    // Pixels no camera covers are black. Clearing is a pass over the whole
    // frame in a software driver, so it is left to the first camera when that
    // one paints every pixel anyway.
    auto first = std::find_if(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* c) { return c->target == nullptr; });
    if (first == cameraOrder_.end() || !paintsWholeFrame(**first)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (const Camera* c : cameraOrder_)
        if (c->takeDrawTurn()) drawCamera(*c, scene, target);

    // A texture camera leaves its own framebuffer bound, and a drawn camera its own viewport, so
    // both are set back before the UI.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    p.ui.draw(world_, {static_cast<float>(target.width), static_cast<float>(target.height)}, p.gpu, text_);
    stats_.uiDrawCalls = p.ui.drawCalls();
}

// Into the frame's own target, so that the driver makes its programs for the
// formats the frame has; the empty scissor keeps every pixel out.
void Renderer::prepare(RenderScene& scene, const Target& target) {
    FrameParts& p = *parts_;
    std::vector<MeshRenderer*> found;
    for (size_t i = 0; i < world_.rootCount(); ++i) world_.root(i)->getComponentsInChildren(found, true);
    world_.templateRoot().getComponentsInChildren(found, true);
    std::vector<const MeshRenderer*> renderers(found.begin(), found.end());
    FrameView view{Mat4::identity(), Mat4::identity(), {}, {1, 0, 0}, {0, 1, 0}, ~0u, {}, &scene.settings()};
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    p.meshes.warm(scene, renderers, view, p.gpu);
    p.sky.draw(view);
    p.sprites.warm(view);
    glDisable(GL_SCISSOR_TEST);
    p.ui.warm(SpriteLibrary::of(world_), {static_cast<float>(target.width), static_cast<float>(target.height)}, p.gpu);
    logInfo("renderer: made ready {} renderers and {} sprites", renderers.size(), SpriteLibrary::of(world_).size());
}

void Renderer::checkErrors() {
    // GL may hold several error flags and returns one per call, so the loop runs until none is
    // left. Each is counted in the statistics of the frame just drawn, but just the first in the
    // renderer's life is logged.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ++stats_.glErrors;
        if (!errorLogged_) logError("renderer: OpenGL error 0x{:x} in a frame (logged once); the picture may be wrong", e);
        errorLogged_ = true;
    }
}

void Renderer::drawCamera(const Camera& camera, RenderScene& scene, const Target& frame) {
    FrameParts& p = *parts_;
    GLuint fbo = frame.framebuffer;
    int tw = frame.width, th = frame.height;
    if (camera.target) {
        if (camera.target->width() <= 0 || camera.target->height() <= 0) return;
        fbo = p.gpu.framebuffer(*camera.target);
        tw = camera.target->width();
        th = camera.target->height();
    }
    PixelRect vp = viewportOf(camera, tw, th);
    // Returns before the scissor is switched on, and keeps the aspect below from dividing by zero.
    if (vp.width <= 0 || vp.height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    clearFor(camera);

    const Transform& t = camera.transform();
    float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
    FrameView view{camera.viewMatrix(), camera.projection(aspect), t.position(), t.right(), t.up(),
                   camera.cullingMask, ViewVolume::of(camera, aspect), &scene.settings()};
    // Opaque meshes come first and fill the depth buffer; the sky follows, behind them.
    // Transparent meshes blend with what is already there, so they need the opaque picture, the
    // sky and the shadows in place.
    p.meshes.collect(scene, view);
    p.meshes.drawOpaque(view, p.gpu);
    if (camera.clear == ClearMode::Sky) p.sky.draw(view);
    p.meshes.drawShadows(view, p.gpu);
    p.sprites.drawShadows(scene, view);
    p.meshes.drawTransparent(view, p.gpu);
    p.sprites.drawParticles(world_.system<ParticleSystem>(), view);
    // Left on, it would confine the next full-frame clear and the UI to this camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    stats_.meshDrawCalls += p.meshes.drawCalls();
    stats_.meshesInView += p.meshes.meshesInView();
    ++stats_.cameras;
}

Picture Renderer::capture() {
    Picture pic;
    int width = static_cast<int>(lastSize_.x), height = static_cast<int>(lastSize_.y);
    if (width <= 0 || height <= 0 || !parts_->frame.ensure(width, height)) return pic;
    // Without the window, the offscreen frame already holds the frame shown.
    if (drawsIntoWindow_) {
        // Draws the scene as it is now, which also restarts the statistics.
        drawFrame({parts_->frame.framebuffer(), width, height});
        checkErrors();
    }
    parts_->frame.read(pic.rgba);
    // The size is set only when pixels came back, so a failed read still counts as empty().
    if (!pic.rgba.empty()) {
        pic.width = parts_->frame.width();
        pic.height = parts_->frame.height();
    }
    return pic;
}

// Where this returns false, rgb is left untouched. The rectangle may reach the texture's edge: in
// a texture 64 wide, x 60 with width 4 passes, as 60 + 4 is 64, while width 5 is refused.
bool Renderer::readPixels(const RenderTexture& texture, int x, int y, int width, int height, std::vector<uint8_t>& rgb) {
    if (!parts_->gpu.drawn(texture)) return false;
    if (x < 0 || y < 0 || x + width > texture.width() || y + height > texture.height()) {
        logWarn("readPixels: {}x{} at ({}, {}) is outside the {}x{} render texture; reading nothing", width, height, x, y,
                texture.width(), texture.height());
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, parts_->gpu.framebuffer(texture));
    readRows(x, y, width, height, GL_RGB, 3, rgb);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
