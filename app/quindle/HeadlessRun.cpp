#include "HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "Presentation.h"
#include "content/GameBootstrap.h"
#include "platform/automation/Automation.h"
#include "platform/net/rooms/RoomSystem.h"

namespace {
// The hidden window of a headless run, opened on first use.
class LazyPresentation {
public:
    explicit LazyPresentation(GameBootstrap& game) : game_(game) {}

    Presentation* get() {
        // A failed open is remembered as well, so later screenshots fail at once with the same
        // reason instead of trying again.
        if (!presentation_ && !tried_) {
            tried_ = true;
            presentation_ = Presentation::open(game_.world(), false, game_.presentation().text());
        }
        return presentation_.get();
    }

    bool screenshot(const std::filesystem::path& file, std::string& why) {
        if (Presentation* p = get()) return p->screenshot(file, why);
        why = "no OpenGL context can be made on this machine";
        return false;
    }

private:
    GameBootstrap& game_;
    std::unique_ptr<Presentation> presentation_;  // before the World goes: owned by the run, not the game
    bool tried_ = false;
};
}  // namespace

int RunHeadless(GameBootstrap& game, const std::string& script, std::optional<double> maxTime, bool offscreen) {
    engine::Automation automation(game.world(), std::cout, std::cerr);
    LazyPresentation presentation(game);
    if (offscreen) {
        if (!presentation.get()) {
            std::cerr << "quindle: no window or OpenGL 3.3 context here (see the log); run with --headless\n";
            return 1;
        }
        game.world().addLateHook([&presentation] { presentation.get()->screen().present(); });
    }
    automation.setScreenshotHandler(
        [&](const std::filesystem::path& file, std::string& why) { return presentation.screenshot(file, why); });
    automation.setMaxSeconds(maxTime);
    // The room server and the other player live in real time: while the link
    // is open the fixed clock keeps pace with the wall clock.
    if (auto* rooms = game.world().system<engine::RoomSystem>())
        automation.clock().setRealTimeWhile(
            [rooms] { return rooms->client().state() != engine::RoomClient::State::Disconnected; });
    game.InstallAutomation(automation);
    if (script.empty()) {
        if (!maxTime) {
            // Without a script or a limit the game runs until it quits itself.
            while (automation.advanceFrames(1)) {}
            return engine::Automation::kExitOk;
        }
        return automation.runFor(*maxTime);
    }
    if (script == "-") return automation.run(std::cin);
    std::ifstream file(script);
    if (!file) {
        std::cerr << "quindle: cannot read the script " << script << "\n";
        return engine::Automation::kExitScriptError;
    }
    return automation.run(file);
}
