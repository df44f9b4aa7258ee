/*
 * Runs the built server program as a child process and checks its command line, settings file and
 * shutdown from outside. Exit status and captured output are the evidence: the port is read from
 * the listening line, after which an ordinary player connects to it. The refusal cases run to
 * their end one by one, while the serving case keeps the child alive until a signal stops it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "RoomHarness.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace rooms_test;
using testing_support::ChildProcess;

namespace {

std::string roomsProgram() { return std::string(QUINDLE_BUILD_DIR) + "/server/rooms/quindle-rooms"; }

// The port the server printed, or 0 when it did not start listening in time.
uint16_t waitForListening(ChildProcess& server) {
    static const std::regex listening(R"(event=listening address=127\.0\.0\.1:(\d+))");
    uint16_t port = 0;
    // The result of eventually() is dropped because the port itself tells the outcome. A child
    // that has exited ends the wait early, with the port still 0 if the line was not printed.
    eventually(
        [&] {
            std::smatch m;
            std::string out = server.output();
            if (std::regex_search(out, m, listening)) port = static_cast<uint16_t>(std::stoi(m[1]));
            return port != 0 || !server.running();
        },
        {});
    return port;
}

}  // namespace

TEST(RoomsCommandLine, RefusesWhatItCannotUse) {
    testing_support::TempDir dir;
    // A port already served by threads of another server: sharing it would
    // quietly split that server's players with this one.
    ServerOnThread taken(testSettings(), 3);
    std::string takenAt = "127.0.0.1:" + std::to_string(taken.port());
    struct Case {
        std::vector<std::string> args;
        bool succeeds;
        const char* says;
    };
    // 70000 is above 65535, the highest port number. Port 0 is a valid choice, so that case fails
    // on its thread count alone. The taken port is tried with two threads and with one, as both
    // must be refused.
    const Case cases[] = {
        {{"--help"}, true, "--service-threads"},
        {{}, false, "--listen is required"},
        {{"--listen", "localhost"}, false, "is not HOST:PORT"},
        {{"--listen", "127.0.0.1:70000"}, false, "is not HOST:PORT"},
        {{"--listen", "127.0.0.1:0", "--service-threads", "0"}, false, "--service-threads"},
        {{"--listen", takenAt, "--service-threads", "2"}, false, "cannot bind"},
        {{"--listen", takenAt, "--service-threads", "1"}, false, "cannot bind"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{roomsProgram()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto [status, output] = testing_support::runToEnd(argv, dir / "out.log");
        EXPECT_EQ(status == 0, c.succeeds) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}

TEST(RoomsCommandLine, ServesWithItsSettingsFileAndStopsCleanlyOnSigterm) {
    testing_support::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts. The unknown key must be reported without stopping the server.
    std::ofstream(dir / "rooms.json") << R"({"allowedTemplates": ["Ghost"], "peerTimeoutMs": 2000, "colour": "red"})";
    ChildProcess server({roomsProgram(), "--listen", "127.0.0.1:0", "--config", (dir / "rooms.json").string()},
                        dir / "server.log");
    uint16_t port = waitForListening(server);
    ASSERT_NE(port, 0) << server.output();
    EXPECT_NE(server.output().find("unknown setting 'colour'"), std::string::npos);

    TestPlayer player(port);
    ASSERT_TRUE(eventually([&] { return player.client.inLobby(); }, {&player}));
    EXPECT_EQ(player.client.allowedTemplates(), std::vector<std::string>{"Ghost"});
    ASSERT_TRUE(player.client.createRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return player.client.inRoom(); }, {&player}));
    ASSERT_TRUE(eventually([&] { return server.output().find("event=room_created room=\"Room1\"") != std::string::npos; }, {&player}))
        << "operators see rooms come and go";

    server.signal(SIGTERM);
    ASSERT_TRUE(eventually([&] { return player.log.has("lost server shutting down"); }, {&player}));
    // Waiting for the exit first means the final lines checked below have been written.
    EXPECT_EQ(server.wait(std::chrono::seconds(10)), 0);
    EXPECT_NE(server.output().find("event=stats peers="), std::string::npos) << "final counters";
    EXPECT_NE(server.output().find("event=stopped"), std::string::npos);
}
