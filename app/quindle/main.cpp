// quindle: the game. With --headless it runs without a window on a fixed
// 60 fps clock, driven by an automation script (see README, "Automation").
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Presentation.h"
#include "content/GameBootstrap.h"
#include "platform/automation/Automation.h"

namespace {
int runHeadless(GameBootstrap& game, Presentation* offscreen, const std::string& script, std::optional<double> maxTime) {
    engine::Automation automation(game.world(), std::cout, std::cerr);
    automation.setMaxSeconds(maxTime);
    game.InstallAutomation(automation);
    if (offscreen) {
        // Every frame is drawn, as a window would show it, so render textures stay live.
        game.world().addLateHook([offscreen] { offscreen->screen().present(); });
        automation.setScreenshotHandler([offscreen](const std::filesystem::path& file, std::string& why) {
            return offscreen->screenshot(file, why);
        });
    }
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
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quindle - Multiplayer Runner"};
    GameOptions options;
    std::string script;
    std::optional<double> maxTime;
    bool offscreen = false;
    app.add_flag("--headless", options.headless, "Run without a window on a fixed 60 fps clock");
    app.add_flag("--offscreen", offscreen, "Like --headless, but draw every frame into a hidden window so that screenshots work");
    app.add_option("--seed", options.seed, "Seed of the random generator (default: a fresh one, logged)");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved game and the log (default $XDG_DATA_HOME/quindle)");
    app.add_option("--script", script, "Automation script to run headless, - for standard input");
    app.add_option("--max-time", maxTime, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    CLI11_PARSE(app, argc, argv);

    if (!options.headless && !script.empty()) options.headless = true;  // a script always runs headless
    if (offscreen) options.headless = true;  // the fixed clock of a headless run, with a picture
    GameBootstrap game(options);
    game.StartUp();
    std::unique_ptr<Presentation> presentation;
    if (!options.headless || offscreen) {
        presentation = Presentation::open(game.world(), !offscreen);
        if (!presentation) {
            std::cerr << "quindle: no window or OpenGL 3.3 context here (see the log); run with --headless\n";
            return 1;
        }
    }
    if (!options.headless) return runWindowed(game.world(), *presentation);
    return runHeadless(game, presentation.get(), script, maxTime);
}
