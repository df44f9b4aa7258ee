/*
 * Looks for an existing system before adding one, so callers share one list per World.
 */
#include "platform/ui/UiCanvases.h"

#include "platform/scene/World.h"

namespace engine {

UiCanvases& UiCanvases::of(World& world) {
    if (UiCanvases* s = world.system<UiCanvases>()) return *s;
    return world.addSystem<UiCanvases>();
}

}  // namespace engine
