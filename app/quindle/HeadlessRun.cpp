#include "HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "content/GameBootstrap.h"
#include "platform/automation/Automation.h"
#include "platform/window/Screen.h"

namespace {
// Draws the World as it stands into a hidden window and writes the frame.
class LazyScreenshots {
public:
    explicit LazyScreenshots(GameBootstrap& game) : game_(game), world_(game.world()) {}

    bool take(const std::filesystem::path& file, std::string& why) {
        if (!screen_ && !tried_) {
            tried_ = true;
            engine::Vec2 size = world_.input().screenSize();
            screen_ = engine::Screen::open(world_, {"Quindle - Multiplayer Runner", static_cast<int>(size.x),
                                                    static_cast<int>(size.y), false, false});
            if (screen_) game_.presentation().AttachScreen(*screen_);
        }
        if (!screen_) {
            why = "no OpenGL context can be made on this machine";
            return false;
        }
        screen_->present();
        if (screen_->screenshot(file)) return true;
        why = "the picture could not be written";
        return false;
    }

private:
    GameBootstrap& game_;
    engine::World& world_;
    std::unique_ptr<engine::Screen> screen_;  // before the World goes: owned by the run, not the game
    bool tried_ = false;
};
}  // namespace

int RunHeadless(GameBootstrap& game, const std::string& script, std::optional<double> maxTime) {
    engine::Automation automation(game.world(), std::cout, std::cerr);
    LazyScreenshots screenshots(game);
    automation.setScreenshotHandler(
        [&](const std::filesystem::path& file, std::string& why) { return screenshots.take(file, why); });
    automation.setMaxSeconds(maxTime);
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
