#pragma once
// What the scene asks of a live renderer (none exists headless).
#include <cstdint>
#include <vector>

namespace engine {

class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // RGB24 rows top to bottom of the rectangle whose bottom-left corner is
    // (x, y) from the texture's bottom left; false if it was never drawn.
    virtual bool readPixels(const RenderTexture& texture, int x, int y, int width, int height, std::vector<uint8_t>& rgb) = 0;
};

}  // namespace engine
