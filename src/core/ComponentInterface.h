#pragma once
// Finds the component of an object that implements a game interface (a class
// that is not itself a component, such as the hero's services to the chaser).
#include "platform/scene/SceneObject.h"

template <class Interface>
Interface* FindInterface(const engine::SceneObject* o) {
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* found = dynamic_cast<Interface*>(c.get())) return found;
    return nullptr;
}
