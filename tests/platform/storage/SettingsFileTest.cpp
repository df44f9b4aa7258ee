/*
 * Checks that settings are read from a plain file and that a link to an endless device gives no
 * settings. The load runs in a forked child, whose exit code tells the parent the result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/SettingsFile.h"
#include "support/TempDir.h"

namespace {
// In a child process with an alarm: reading the device would never end.
TEST(SettingsFile, ALinkToADeviceReadsAsEmpty) {
    testing_support::TempDir dir;
    std::filesystem::create_symlink("/dev/zero", dir / "settings.json");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(10);
        _exit(engine::SettingsFile::load(dir / "settings.json").has("scoreServer") ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The link must go first, or the stream would write through it into the device.
    std::filesystem::remove(dir / "settings.json");
    std::ofstream(dir / "settings.json") << R"({"scoreServer": "http://127.0.0.1:1/"})";
    EXPECT_EQ(engine::SettingsFile::load(dir / "settings.json").getString("scoreServer"), "http://127.0.0.1:1/");
}
}  // namespace
