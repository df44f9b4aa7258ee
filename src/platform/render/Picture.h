#pragma once
// An RGBA8 picture in memory, rows top to bottom: sprites, generated textures,
// decoded downloads and screenshots all pass through it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Vec.h"

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Picture() = default;
    Picture(int w, int h, Color fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;

    // PNG, JPEG, BMP or TGA bytes; nullopt (with one log line) when they do not decode.
    static std::optional<Picture> decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
