/*
 * Turns a click into messages to the bound objects, then calls to the code listeners, and
 * re-points bindings when the button is copied.
 */
#include "platform/ui/Button.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

void Button::bind(const SceneObject& target, std::string operation, Value argument) {
    onClick.push_back({target.handle(), std::move(operation), std::move(argument)});
}

void Button::onCloned(const CloneMap& map) {
    for (Binding& b : onClick)
        if (SceneObject* target = object().world().resolve(b.target)) b.target = map.map(target)->handle();
}

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Copy: a handler may rebind this button or destroy it.
    std::vector<Binding> bindings = onClick;
    auto listeners = listeners_;
    for (const Binding& b : bindings) {
        // Resolved just before each send, so a target that an earlier handler made unresolvable is
        // skipped. The click still returns true.
        SceneObject* target = world().resolve(b.target);
        if (!target) continue;
        target->sendMessage(b.operation, b.argument);
    }
    for (auto& fn : listeners) fn();
    return true;
}

}  // namespace engine
