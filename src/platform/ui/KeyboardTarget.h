#pragma once
// A widget that takes typed text while it has the keyboard focus (UiSystem::focus).
#include <string_view>

#include "platform/input/Input.h"

namespace engine {

class KeyboardTarget {
public:
    virtual ~KeyboardTarget() = default;
    virtual void onTextInput(std::string_view utf8) = 0;
    // True when the key was used (it then goes no further, not even Escape).
    virtual bool onKey(Key key) = 0;
    virtual void onFocusLost() = 0;
};

}  // namespace engine
