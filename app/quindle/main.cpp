// quindle: the game. It opens its window, or with --headless runs without one
// on a fixed 60 fps clock, driven by an automation script (see README, "Automation").
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "HeadlessRun.h"
#include "HelpText.h"
#include "WindowedRun.h"
#include "content/GameBootstrap.h"
#include "platform/device/LocalNotifications.h"
#include "online/OnlineSettings.h"
#include "platform/data/ContentFolder.h"
#include "platform/net/rooms/RoomEndpoint.h"

namespace {

// The folder given, else the one found beside the executable or installed;
// none (explained on standard error) when there is no such folder.
std::optional<std::filesystem::path> ChooseContentFolder(const std::filesystem::path& given) {
    // A folder from the command line is taken as given, with no search; the parser's
    // ExistingDirectory check has already run on it.
    if (!given.empty()) return given;
    const std::filesystem::path exe = engine::runningExecutable();
    if (std::optional<std::filesystem::path> found = engine::findContentFolder(exe)) return found;
    std::string tried;
    for (const auto& folder : engine::contentFolderCandidates(exe)) tried += "\n  " + folder.string();
    std::fprintf(stderr, "quindle: no content folder; tried:%s\npass the game's content folder with --content-dir DIR\n",
                 tried.c_str());
    return std::nullopt;
}

}  // namespace

// The order matters here: flags are parsed first, then the notification shortcut may end the
// program, then the content folder is settled, and only then is the game built from the finished
// options.
int main(int argc, char** argv) {
    CLI::App app{"Quindle - Multiplayer Runner"};
    GameOptions options;
    std::string script;
    // Optional, so that no limit at all stays distinct from --max-time 0.
    std::optional<double> maxTime;
    bool offscreen = false;
    app.add_flag("--headless", options.headless, "Run without a window on a fixed 60 fps clock");
    app.add_flag("--offscreen", offscreen, "Like --headless, but draw every frame into a hidden window so that screenshots work");
    app.add_option("--seed", options.seed, "Seed of the random generator (default: a fresh one, logged)");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved game and the log (default $XDG_DATA_HOME/quindle)");
    app.add_option("--content-dir", options.contentDir,
                   "Folder of the game's data files (default: content beside the executable, else "
                   "../share/quindle/content from it)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--script", script, "Automation script to run headless, - for standard input");
    app.add_option("--max-time", maxTime, "Stop after this many seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    app.add_flag("--autoplay", options.autoplay, "A bot plays the game through the touch input (demos, soak tests)");
    app.add_option("--position", options.location.position,
                   "Fixed position for the country lists, \"latitude,longitude\" (default: location off)");
    app.add_option("--geocode-host", options.location.host, "Reverse-geocoding service (default https://maps.googleapis.com/)");
    app.add_option("--geocode-key", options.location.key, "Access key of the reverse-geocoding service (never logged)");
    app.add_option("--score-server,--server", options.scoreServer,
                   "Base address of the score server, http:// or https:// (default: scoreServer in settings.json, "
                   "else http://127.0.0.1:8780/)")
        ->check([](const std::string& url) {
            // CLI11 reads an empty string from a check as success and any other text as the error
            // message to show.
            return NormalizeWebBase(url) ? std::string() : "must be an http:// or https:// address with a host";
        });
    // Starts as the text of the default endpoint, so the default and a given flag go through the
    // same conversion after parsing.
    std::string roomServer = options.roomServer.text();
    app.add_option("--room-server", roomServer, "Room server of the online race, HOST:PORT (default 127.0.0.1:7400)")
        ->check([](const std::string& text) {
            return engine::parseRoomEndpoint(text) ? std::string() : "'" + text + "' is not HOST:PORT";
        });
    std::string notifyTitle, notifyMessage;
    app.add_option("--notify-title", notifyTitle,
                   "Show a desktop notification with this title (and --notify-message) and exit: what the "
                   "reminder's user timer runs");
    app.add_option("--notify-message", notifyMessage, "The text of the notification of --notify-title");
    app.footer(kGameHelpFooter);
    // The macro returns from main on --help or a bad flag, with CLI11's own exit code, so the
    // lines below run only after a successful parse.
    CLI11_PARSE(app, argc, argv);
    // Comes before the content folder search and the game's start, so a notification needs
    // neither. The title alone selects this path: --notify-message without --notify-title is
    // ignored and the game starts as usual.
    if (!notifyTitle.empty()) {
        engine::LocalNotification n;
        n.title = notifyTitle;
        n.message = notifyMessage;
        n.largeIcon = "quindle";
        return engine::showNotification("Quindle - Multiplayer Runner", n) ? 0 : 1;
    }
    // The check on --room-server has already turned away text that does not parse, so a given
    // value is present here.
    options.roomServer = *engine::parseRoomEndpoint(roomServer);
    std::optional<std::filesystem::path> content = ChooseContentFolder(options.contentDir);
    // The folders tried are already on standard error; 1 is the status the help text lists for a
    // missing content folder.
    if (!content) return 1;
    // Written back so that the game receives the folder that was found, where the option itself
    // may be empty.
    options.contentDir = *content;

    // Has to happen before the game is constructed from the options. --max-time alone does not
    // switch: it limits a windowed run too.
    if (!script.empty() || offscreen) options.headless = true;  // a script always runs on the fixed clock
    GameBootstrap game(options);
    game.StartUp();
    // RunWindowed takes neither script nor offscreen; the line above has sent any run that uses
    // them to RunHeadless.
    return options.headless ? RunHeadless(game, script, maxTime, offscreen) : RunWindowed(game, maxTime);
}
