/*
 * Keeps one table of 32 layer names for the whole process, which lookups, renames and masks all go
 * through.
 */
#include "platform/scene/Layers.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::names() {
    static std::array<std::string, kCount> table = [] {
        std::array<std::string, kCount> t;
        t[0] = "Default";
        t[2] = "Ignore Raycast";
        t[5] = "UI";
        return t;
    }();
    return table;
}

int Layers::index(std::string_view name) {
    // Unnamed layers hold empty strings, so searching for one would return the first unnamed
    // index, 1 at startup.
    if (name.empty()) return -1;
    auto& t = names();
    for (int i = 0; i < kCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::name(int index) {
    if (index < 0 || index >= kCount) return {};
    return names()[static_cast<size_t>(index)];
}

bool Layers::define(int index, std::string_view name) {
    if (index < 0 || index >= kCount) return false;
    names()[static_cast<size_t>(index)] = std::string(name);
    return true;
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
    uint32_t m = 0;
    // An unknown name gives index -1, which bit turns into 0. Default and UI at their initial
    // places give 1 | 32 = 33.
    for (std::string_view n : list) m |= bit(index(n));
    return m;
}

}  // namespace engine
