#pragma once
// One terrain scene's pooled segments: entry i is the instance of code i (null
// when no template has that code).
#include <vector>

namespace engine {
class SceneObject;
}

class ListUseTerrain {
public:
    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::SceneObject*> terrains) : listTerrain(std::move(terrains)) {}
    std::vector<engine::SceneObject*> listTerrain;
};
