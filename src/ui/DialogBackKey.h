#pragma once
// The back key of a dialog that closes on it: listen when the dialog is
// shown (onEnable), stop when it is hidden (onDisable). The latest shown
// dialog is asked first, so one press closes only the dialog on top.
#include <cstdint>
#include <functional>

#include "platform/input/KeyCommands.h"

namespace engine {
class Component;
}

class DialogBackKey {
public:
    // `alsoOn`: a second command that does the same (the pause dialog's Pause).
    void Listen(engine::Component& dialog, std::function<void()> onBack,
                engine::KeyCommand alsoOn = engine::KeyCommand::Back);
    void Stop(engine::Component& dialog);

private:
    uint64_t id_ = 0;
};
