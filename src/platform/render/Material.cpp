/*
 * Gives materials unique ids and keeps their named floats in a short list searched in order.
 */
#include "platform/render/Material.h"

namespace engine {

uint64_t Material::nextId() {
    static uint64_t next = 1;
    return next++;
}

// id_ is not copied, so its initialiser gives the copy a fresh id. The texture stays shared with
// the original.
Material::Material(const Material& other)
    : color(other.color), texture(other.texture), transparent(other.transparent), floats_(other.floats_) {}

// Overwriting a match keeps each name in the list once.
void Material::setFloat(std::string_view name, float value) {
    for (Param& p : floats_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    floats_.push_back({std::string(name), value});
}

float Material::getFloat(std::string_view name, float fallback) const {
    for (const Param& p : floats_)
        if (p.name == name) return p.value;
    return fallback;
}

bool Material::hasFloat(std::string_view name) const {
    for (const Param& p : floats_)
        if (p.name == name) return true;
    return false;
}

}  // namespace engine
