// quindle-rooms: the real-time room server of the two-player race.
//   quindle-rooms --listen HOST:PORT [--config FILE]
#include <CLI/CLI.hpp>

#include <csignal>

#include "RoomServer.h"
#include "platform/core/Log.h"

namespace {

rooms::RoomServer* running = nullptr;

// Only stores an atomic flag, so the handler does no shutdown work itself; run() does that on the
// main thread.
void onSignal(int) {
    if (running) running->requestStop();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"quindle-rooms: real-time room server for the two-player race"};
    std::string listen;
    std::string config;
    bool verbose = false;
    app.add_option("--listen", listen, "address and UDP port to serve on, HOST:PORT (port 0: any free port)")
        ->required();
    app.add_option("--config", config, "JSON settings file (limits, allowed templates); defaults when absent");
    app.add_flag("--verbose", verbose, "log debug lines too");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;  // help and version succeed; any other mistake is 2
    }

    engine::initLogging({}, verbose);
    std::optional<engine::RoomEndpoint> at = engine::parseRoomEndpoint(listen);
    if (!at) {
        engine::logError("--listen '{}' is not HOST:PORT (for example 127.0.0.1:7400)", listen);
        return 2;
    }
    // An unreadable --config file also ends in the defaults, with a warning, rather than stopping
    // the start.
    rooms::RoomServerSettings settings = config.empty() ? rooms::RoomServerSettings{} : rooms::loadRoomServerSettings(config);
    rooms::RoomServer server(std::move(settings));
    if (!server.listen(*at)) return 1;
    // Set before the handlers are installed, so the first signal they catch already finds the
    // server.
    running = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    server.run();
    // The handlers stay installed after run() returns, so a late signal must find null here, not a
    // server that is being destroyed.
    running = nullptr;
    return 0;
}
