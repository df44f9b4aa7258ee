/*
 * Checks that saved preferences come back with their types and that a save is atomic. One test
 * writes, reopens and reads; the other forks a writer that saves without pause, kills it at
 * varying moments and opens the file again after each kill. Parent and child share nothing but the
 * file on disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

using engine::PreferenceStore;
using testing_support::TempDir;

TEST(PreferenceStore, ValuesSurviveReopen) {
    TempDir dir;
    {
        PreferenceStore s(dir / "prefs.json");
        s.setInt("coins", 250);
        s.setFloat("volume", 0.5f);
        s.setString("name", "Play42;x");
        s.setString("utf", "Tiếng Việt");
        ASSERT_TRUE(s.save());
    }
    PreferenceStore s(dir / "prefs.json");
    EXPECT_EQ(s.getInt("coins"), 250);
    // 0.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(s.getFloat("volume"), 0.5f);
    EXPECT_EQ(s.getString("name"), "Play42;x");
    EXPECT_EQ(s.getString("utf"), "Tiếng Việt");
    EXPECT_FALSE(s.getInt("name").has_value()) << "a text is not an int";
    s.remove("coins");
    // Removing a key that is not there must do no harm.
    s.remove("absent");
    EXPECT_FALSE(s.has("coins"));
}

TEST(PreferenceStore, WriterKilledMidSaveLeavesOldOrNewFile) {
    TempDir dir;
    auto file = dir / "prefs.json";
    {
        PreferenceStore s(file);
        s.setInt("generation", 0);
        ASSERT_TRUE(s.save());
    }
    for (int round = 0; round < 20; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            PreferenceStore s(file);
            std::string big(20000, 'x');
            // The loop has no exit, so the child never returns into the test code; only the kill
            // ends it.
            for (int g = 1;; ++g) {
                s.setInt("generation", g);
                s.setString("payload", big);
                s.save();
            }
        }
        // The delay grows from 2 ms to 11.5 ms over the twenty rounds, so the kills fall at
        // different points of a save.
        usleep(2000 + round * 500);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        PreferenceStore check(file);
        // Each child counts from 1 again, so only the presence of a value is checked, not its
        // size.
        ASSERT_TRUE(check.getInt("generation").has_value()) << "round " << round;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            ASSERT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
    }
    // A kill mid-save leaves the writer's temporary file behind; the next start clears them.
    PreferenceStore reopened(file);
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
}
