#pragma once
// Named layers (0..31) shared by physics filtering and camera culling. The
// engine names 0 "Default", 2 "Ignore Raycast" and 5 "UI"; the game names the rest.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xffffffffu;

    // Index of a named layer, -1 when no layer has that name.
    static int index(std::string_view name);
    static std::string_view name(int index);
    // Names layer `index` (replacing its old name); false when out of range.
    static bool define(int index, std::string_view name);
    // Mask of the named layers; unknown names are skipped.
    static uint32_t mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t bit(int index) { return index >= 0 && index < kCount ? (1u << index) : 0u; }

private:
    static std::array<std::string, kCount>& names();
};

}  // namespace engine
