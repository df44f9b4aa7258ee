// quindle-rooms: the real-time room server of the two-player race.
//   quindle-rooms --listen HOST:PORT [--config FILE] [--service-threads N]
#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include "RoomServer.h"
#include "ShippedSettings.h"
#include "platform/core/Log.h"

namespace {

// Points at the server in main() only while it runs, because a signal handler takes no argument
// through which it could be passed.
rooms::RoomServer* running = nullptr;

// Half the cores, up to four: 1,000 busy rooms need three, and the rest of the machine keeps the others.
unsigned defaultServiceThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

// The settings with their defaults, read from the shipped file, which lists every one.
std::string settingsHelp() {
    std::string text =
        "Files:\n"
        "The --config file is a JSON object of these settings. A setting missing, mistyped or out of\n"
        "range is logged and takes its default; these are the defaults, as the shipped\n"
        "quindle-rooms.json has them (it narrows applicationIds, by default [], any application):\n";
    // Runs on every start, since main() builds the footer before it parses the command line, and
    // outside its try block. parse() throws on malformed text, so the shipped file must stay valid
    // JSON. ordered_json keeps the file's own order, where plain json would sort the keys.
    const nlohmann::ordered_json shipped = nlohmann::ordered_json::parse(rooms::shippedSettingsText());
    // Pads keys to 24 columns: a 10-letter key gets 14 spaces, while one of 24 letters or more
    // gets two, so that it does not run into its value.
    for (const auto& [key, value] : shipped.items())
        text += "  " + key + std::string(key.size() < 24 ? 24 - key.size() : 2, ' ') + value.dump() + "\n";
    return text +
           "\n*Signals*\n"
           "SIGINT or SIGTERM tells every player the server is closing, sends what is queued and exits.\n\n"
           "*Exit status*\n"
           "0 after a signal, 1 when the address cannot be bound, 2 for a bad command line. Logs go to\n"
           "standard error as event=NAME key=value lines.\n";
}

void onSignal(int) {
    if (running) running->requestStop();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"quindle-rooms: real-time room server for the two-player race"};
    std::string listen;
    std::string config;
    bool verbose = false;
    // hardware_concurrency() may return 0 when the count is unknown; the clamp then still gives
    // one thread. 6 cores give 3, 16 give 4.
    unsigned serviceThreads = defaultServiceThreads();
    app.add_option("--listen", listen, "address and UDP port to serve on, HOST:PORT (port 0: any free port)")
        ->required();
    app.add_option("--config", config, "JSON settings file (limits, allowed templates); defaults when absent");
    app.add_option("--service-threads", serviceThreads,
                   "threads serving the port, each with its share of the players (default: half the cores, up to 4)")
        ->check(CLI::Range(1u, 64u));
    app.add_flag("--verbose", verbose, "log debug lines too");
    app.footer(settingsHelp());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns CLI11's own code, which is folded to 0
        // or 2.
        return app.exit(e) == 0 ? 0 : 2;  // help and version succeed; any other mistake is 2
    }

    // Waits for the parsed --verbose; mistakes before this point are printed by CLI11, not logged.
    engine::initLogging({}, verbose);
    std::optional<engine::RoomEndpoint> at = engine::parseRoomEndpoint(listen);
    if (!at) {
        engine::logError("--listen '{}' is not HOST:PORT (for example 127.0.0.1:7400)", listen);
        return 2;
    }
    rooms::RoomServerSettings settings = config.empty() ? rooms::RoomServerSettings{} : rooms::loadRoomServerSettings(config);
    rooms::RoomServer server(std::move(settings));
    if (!server.listen(*at, serviceThreads)) return 1;
    // Set before the handlers are installed, so an early signal finds the server, and cleared
    // after run(), so a late one does not reach a server being destroyed.
    running = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    server.run();
    running = nullptr;
    return 0;
}
