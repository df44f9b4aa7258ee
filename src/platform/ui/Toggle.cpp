/*
 * Stores the state and updates the graphic before notifying; setting the current state again does
 * nothing.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/World.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (attached()) showGraphic();
    if (notify) onValueChanged.notify(on);
}

void Toggle::showGraphic() {
    if (SceneObject* g = world().resolve(graphic)) g->setActive(isOn_);
}

}  // namespace engine
