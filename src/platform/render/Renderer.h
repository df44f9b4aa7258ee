#pragma once
// Draws a World with OpenGL: every camera (those rendering into textures
// first, then by depth) with its sky, lit and fogged meshes, shadows and
// particles, then the UI canvases on top. Needs a current OpenGL 3.3 core
// context (Window makes one); headless runs make no Renderer at all.
// It serves one World and must be destroyed before it.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class World;
class Camera;
class RenderScene;
class TextRasterizer;
struct FrameParts;

class Renderer : public RenderBackend {
public:
    // nullptr (with one log line) when the shaders do not build on this driver.
    static std::unique_ptr<Renderer> create(World& world);
    ~Renderer() override;

    // Texts are drawn through this rasterizer (not owned); none: texts are skipped.
    void setTextRasterizer(TextRasterizer* rasterizer) { text_ = rasterizer; }

    // Draws one frame of `pixels` size straight into the window's framebuffer
    // (through an offscreen frame and a copy where that framebuffer lacks
    // depth or stencil).
    void render(Vec2 pixels);
    // The current frame at the last rendered size, drawn again into an
    // offscreen frame and read back: a hidden or covered window still gives
    // the real pixels, and shown frames pay for no copy.
    Picture capture();

    bool readPixels(const RenderTexture& texture, int x, int y, int width, int height, std::vector<uint8_t>& rgb) override;

    struct Stats {
        int cameras = 0;
        int meshDrawCalls = 0;
        int meshesInView = 0;  // renderers drawn, summed over cameras (the rest were culled)
        int uiDrawCalls = 0;
        int glErrors = 0;  // errors the driver reported during the frame (a renderer bug when not 0)
    };
    const Stats& stats() const { return stats_; }

private:
    explicit Renderer(World& world);
    struct Target {
        GLuint framebuffer;
        int width, height;
    };
    bool init();
    void drawFrame(const Target& target);
    void prepare(RenderScene& scene, const Target& target);
    void drawCamera(const Camera& camera, RenderScene& scene, const Target& frame);
    void checkErrors();

    World& world_;
    std::unique_ptr<FrameParts> parts_;
    TextRasterizer* text_ = nullptr;
    std::vector<const Camera*> cameraOrder_;
    Vec2 lastSize_;
    bool drawsIntoWindow_ = false;
    Stats stats_;
    bool errorLogged_ = false;
};

}  // namespace engine
