#pragma once
// A clickable element. A click calls the bound named operation (with an optional
// fixed argument) on the target object's components, then any code listeners.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerTarget.h"

namespace engine {

class Button : public ComponentOf<Button>, public PointerTarget {
public:
    std::string_view typeName() const override { return "Button"; }
    unsigned pointerEvents() const override { return kClick | kPress; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerClick(const PointerEvent&) override { click(); }
    // True between press and release (the renderer shows the pressed tint).
    bool pressed() const { return pressed_; }
    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    // A binding to an object inside the copied tree follows the copy (an entry
    // of a list template calls its own entry, not the template).
    void onCloned(const CloneMap& map) override;

    struct Binding {
        Handle target;          // object whose components receive the call
        std::string operation;
        Value argument;
    };
    std::vector<Binding> onClick;
    bool interactable = true;

    void bind(const class SceneObject& target, std::string operation, Value argument = {});
    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    // Runs the bindings and listeners (what a click does); false when not interactable.
    bool click();

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
