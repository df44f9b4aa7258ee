#pragma once
// How a mesh looks: colour, an optional texture, transparency and named float
// parameters. Materials are shared (shared_ptr): changing one changes every
// renderer that uses it, which is how traffic lights and backdrops are driven.
//
// Floats the renderer reads: "_Emission" (0..1, how much of the colour ignores
// the light: lamps, signs), "_TextureScale" (texture repeats per unit of
// texture coordinate) and "_Cutoff" (pixels whose alpha is below it are cut
// out: fences, leaves; 0 keeps all). Other names are kept for game code to read back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace engine {

class Material {
    static uint64_t nextId();
    uint64_t id_ = nextId();

public:
    Material() = default;
    explicit Material(Color c) : color(c) {}
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> make(Color c) { return std::make_shared<Material>(c); }

    uint64_t id() const { return id_; }

    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;
    // Blended over what is behind it, drawn after every opaque mesh, back to front.
    bool transparent = false;

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback = 0) const;
    bool hasFloat(std::string_view name) const;

private:
    struct Param {
        std::string name;
        float value;
    };
    std::vector<Param> floats_;
};

}  // namespace engine
