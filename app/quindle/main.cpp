// quindle: the game. With --headless it runs without a window on a fixed
// 60 fps clock, driven by an automation script (see README, "Automation").
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "content/GameBootstrap.h"
#include "online/OnlineSettings.h"
#include "platform/automation/Automation.h"

namespace {
int runHeadless(GameBootstrap& game, const std::string& script, std::optional<double> maxTime) {
    engine::Automation automation(game.world(), std::cout, std::cerr);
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
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quindle - Multiplayer Runner"};
    GameOptions options;
    std::string script;
    std::optional<double> maxTime;
    app.add_flag("--headless", options.headless, "Run without a window on a fixed 60 fps clock");
    app.add_option("--seed", options.seed, "Seed of the random generator (default: a fresh one, logged)");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved game and the log (default $XDG_DATA_HOME/quindle)");
    app.add_option("--script", script, "Automation script to run headless, - for standard input");
    app.add_option("--max-time", maxTime, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    app.add_option("--score-server,--server", options.scoreServer,
                   "Base address of the score server, http:// or https:// (default: scoreServer in settings.json, "
                   "else http://127.0.0.1:8780/)")
        ->check([](const std::string& url) {
            return NormalizeScoreServer(url) ? std::string() : "must be an http:// or https:// address with a host";
        });
    CLI11_PARSE(app, argc, argv);

    if (!options.headless && !script.empty()) options.headless = true;  // a script always runs headless
    GameBootstrap game(options);
    game.StartUp();
    if (!options.headless) {
        std::cerr << "quindle: this build has no window yet; run it with --headless\n";
        return 1;
    }
    return runHeadless(game, script, maxTime);
}
