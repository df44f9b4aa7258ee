#pragma once
// What there is to draw in a World: the enabled renderers, cameras, lights and
// blob shadows, and the scene-wide settings. Components register themselves
// when enabled, so the renderer never searches the tree for them. Kept even
// headless, so that game code can set fog or read settings without a window.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scene/System.h"

namespace engine {

class World;
class MeshRenderer;
class Camera;
class DirectionalLight;
class BlobShadow;
class RenderBackend;
class RenderTexture;

class RenderScene : public System {
public:
    // The World's render scene, made on first use.
    static RenderScene& of(World& world);

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    void add(MeshRenderer& r) { meshes_.push_back(&r); }
    void remove(MeshRenderer& r) { erase(meshes_, &r); }
    void add(Camera& c) { cameras_.push_back(&c); }
    void remove(Camera& c) { erase(cameras_, &c); }
    void add(DirectionalLight& l) { lights_.push_back(&l); }
    void remove(DirectionalLight& l) { erase(lights_, &l); }
    void add(BlobShadow& s) { shadows_.push_back(&s); }
    void remove(BlobShadow& s) { erase(shadows_, &s); }

    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<DirectionalLight*>& lights() const { return lights_; }
    const std::vector<BlobShadow*>& shadows() const { return shadows_; }

    // Copies a rectangle of a render texture as RGB24, rows top to bottom
    // ((x, y) is its bottom-left corner). Without a renderer, or before the
    // texture was first drawn, `rgb` is filled with black and false returned.
    bool readPixels(const RenderTexture& texture, int x, int y, int width, int height, std::vector<uint8_t>& rgb);

    void setBackend(RenderBackend* backend) { backend_ = backend; }
    // Whether anything draws this world's cameras (no window, no GL context: nothing does).
    bool drawn() const { return backend_ != nullptr; }

    // Asks the renderer to get ready, at the next frame it draws, everything
    // the world holds (templates and inactive objects too): the GPU copies of
    // meshes, material textures and sprites, and the driver's programs for
    // each way they are drawn, so that none of them costs a frame when it
    // first shows. For a loading screen. Nothing happens without a renderer.
    void prepareAll() { prepareRequested_ = backend_ != nullptr; }
    // True once per request (for the renderer).
    bool takePrepareRequest() { return std::exchange(prepareRequested_, false); }

private:
    template <class T>
    static void erase(std::vector<T*>& v, T* p) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == p) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
    }

    RenderSettings settings_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<Camera*> cameras_;
    std::vector<DirectionalLight*> lights_;
    std::vector<BlobShadow*> shadows_;
    RenderBackend* backend_ = nullptr;
    bool prepareRequested_ = false;
};

}  // namespace engine
