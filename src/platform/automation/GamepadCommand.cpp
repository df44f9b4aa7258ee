#include <memory>

#include "platform/automation/Automation.h"
#include "platform/automation/EngineCommands.h"
#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/VirtualGamepad.h"
#include "platform/scene/World.h"

namespace engine {
namespace {
// The script's controller, plugged in at the first `button`: a virtual one,
// read through the same SDL path as a real pad. Where SDL has no virtual
// controllers the buttons go straight into the input queue instead.
class ScriptPad {
public:
    void press(Automation& a, PadButton button, bool down) {
        Input& input = a.world().input();
        if (!plugged()) {
            if (down) input.pushPadDown(button);
            else input.pushPadUp(button);
            return;
        }
        pad_->setButton(button, down);
        pads_->pump(input);
    }

private:
    bool plugged() {
        if (!tried_) {
            tried_ = true;
            pads_ = Gamepads::open({.virtualOnly = true});
            if (pads_) pad_ = VirtualGamepad::plugIn();
            Input scratch;  // the plugged event brings no input
            if (pad_) pads_->pump(scratch);
            if (!pad_ || pads_->connected() == 0)
                logWarn("automation: no virtual game controller here; button commands go straight to the input");
        }
        return pad_ && pads_->connected() > 0;
    }

    std::unique_ptr<Gamepads> pads_;       // outlives the pad: it closes what it opened
    std::unique_ptr<VirtualGamepad> pad_;
    bool tried_ = false;
};
}  // namespace

void addGamepadCommand(Automation& automation) {
    automation.addCommand("button", "button NAME (a, b, x, y, start, back, dpup, dpdown, dpleft, dpright, ...)",
                          [pad = std::make_shared<ScriptPad>()](Automation& a, const ScriptLine& line) {
                              PadButton b = line.argCount() == 1 ? padButtonFromName(line.arg(0)) : PadButton::Unknown;
                              if (b == PadButton::Unknown) return a.usageError(line);
                              pad->press(a, b, true);
                              a.advanceFrames(1);
                              pad->press(a, b, false);
                              a.advanceFrames(1);
                          });
}

}  // namespace engine
