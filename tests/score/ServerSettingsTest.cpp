/*
 * Checks how the command line, the environment and a JSON settings file combine into one set of
 * settings, and which input is refused. The tests call parse(), which hands parseSettings an
 * argument list and an environment made up by the test. A good result is read through the optional
 * settings, a refused one through the exit code and message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "ServerSettings.h"
#include "support/TempDir.h"

using namespace scoreserver;

namespace {
// The lookup answers like getenv: null for an unset name, otherwise a pointer into the lambda's
// own copy of the map, valid only while that lambda lives.
SettingsOutcome parse(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
    args.insert(args.begin(), "quindle-server");
    return parseSettings(args, [env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}
}  // namespace

// Each setting is given by a different number of sources. The port is 1 in the file, 3 in the
// environment and 2 on the command line, so 2 wins; the name limit goes from 10 to 12; the burst
// of 5 stands because only the file sets it.
TEST(ServerSettings, CommandLineBeatsEnvironmentBeatsFile) {
    testing_support::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before parse() reads it.
    std::ofstream(dir / "s.json") << R"({"listen": "127.0.0.1:1", "nameMaxChars": 10, "rateLimitBurst": 5})";
    SettingsOutcome o = parse({"--config", (dir / "s.json").string(), "--listen", "127.0.0.1:2", "--data-dir", "d"},
                              {{"QUINDLE_SCORE_NAME_MAX_CHARS", "12"}, {"QUINDLE_SCORE_LISTEN", "127.0.0.1:3"}});
    ASSERT_TRUE(o.settings) << o.message;
    EXPECT_EQ(o.settings->port(), 2);
    EXPECT_EQ(o.settings->nameMaxChars, 12);
    EXPECT_EQ(o.settings->rateLimitBurst, 5);
    EXPECT_EQ(environmentName("idHashKey"), "QUINDLE_SCORE_ID_HASH_KEY");
}

struct BadSettings {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
};
class RefusedSettings : public ::testing::TestWithParam<BadSettings> {};

TEST_P(RefusedSettings, StopTheStartWithAReason) {
    SettingsOutcome o = parse(GetParam().args, GetParam().env);
    EXPECT_FALSE(o.settings);
    EXPECT_NE(o.exitCode, 0);
    EXPECT_FALSE(o.message.empty());
}

// Apart from the first two cases, which leave out the listen address or the data folder, both
// required options are present, so the refusal comes from the one bad value. Port 99999, for
// example, is above the limit of 65535.
INSTANTIATE_TEST_SUITE_P(Settings, RefusedSettings, ::testing::Values(
    BadSettings{{"--data-dir", "d"}, {}}, BadSettings{{"--listen", "127.0.0.1:1"}, {}},
    BadSettings{{"--listen", "127.0.0.1:99999", "--data-dir", "d"}, {}},
    BadSettings{{"--listen", "nohost", "--data-dir", "d"}, {}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d", "--config", "/no/such/file.json"}, {}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d"}, {{"QUINDLE_SCORE_WORKER_THREADS", "many"}}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d"}, {{"QUINDLE_SCORE_ID_HASH_KEY", "short"}}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d"}, {{"QUINDLE_SCORE_LOG_LEVEL", "loud"}}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d"}, {{"QUINDLE_SCORE_MAX_BODY_BYTES", "10"}}},
    BadSettings{{"--listen", "127.0.0.1:1", "--data-dir", "d", "--unknown"}, {}}));

TEST(ServerSettings, ABadSettingsFileStopsTheStart) {
    testing_support::TempDir dir;
    // In turn: a misspelt key, a number written as a string, an array in place of an object, and
    // cut-off JSON. Opening the stream again truncates the file, so no text leaks into the next
    // round.
    for (const char* text : {R"({"nameMaxChar": 10})", R"({"nameMaxChars": "10"})", "[1, 2]", "{"}) {
        std::ofstream(dir / "s.json") << text;
        SettingsOutcome o = parse({"--config", (dir / "s.json").string(), "--listen", "127.0.0.1:2", "--data-dir", "d"});
        EXPECT_FALSE(o.settings) << text;
        EXPECT_EQ(o.exitCode, 2) << text;
    }
}
