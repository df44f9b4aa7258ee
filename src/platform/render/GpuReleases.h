#pragma once
// Tells the renderer that a texture or mesh went away, so its GPU copy can be
// freed at the next frame. A resource may die anywhere, with or without a GL
// context; without a renderer the ids are simply dropped.
#include <cstdint>
#include <vector>

namespace engine {

class GpuReleases {
public:
    enum class Kind { Texture, Mesh };
    static void push(Kind kind, uint64_t id);
    // Moves the released ids of that kind into `out` (cleared first).
    static void drain(Kind kind, std::vector<uint64_t>& out);
    // A renderer exists and wants the ids (otherwise push drops them).
    static void setCollecting(bool on);
};

}  // namespace engine
