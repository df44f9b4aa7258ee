#pragma once
// One terrain scene's code list, in the order the scene is laid.
#include <string>
#include <vector>

class ListCodeTerrain {
public:
    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
    std::vector<std::string> listTerrain;
};
