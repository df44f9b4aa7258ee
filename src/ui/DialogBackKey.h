#pragma once
// The back key of a dialog that closes on it: listen when the dialog is
// shown (onEnable), stop when it is hidden (onDisable). The latest shown
// dialog is asked first, so one press closes only the dialog on top.
#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

class DialogBackKey {
public:
    void Listen(engine::Component& dialog, std::function<void()> onBack);
    void Stop(engine::Component& dialog);

private:
    uint64_t id_ = 0;
};
