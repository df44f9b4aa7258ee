// The game finds its data at run time: installed under a prefix, copied
// somewhere without its data, or pointed at a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
using testing_support::runProcess;

// Checks which content folder the executable settles on, by running copies of it in temporary
// folders and reading the quindle.log that a launch leaves in its data folder. Args builds the
// common command line, and kScript is the same short session each time: wait out the loading, open
// mesSetting, quit. One test uses the installed tree, the other a lone copy of the program with
// and without --content-dir.
const char* kScript = "wait 6\nopen mesSetting\nwait 1\nquit\n";

// A log that does not exist reads as an empty string, so a search for text that must be present
// fails, while one for text that must be absent would succeed on its own.
std::string ReadLog(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "quindle.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Args(const std::filesystem::path& dataDir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", dataDir.string(), "--script", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(InstalledGame, RunsFromItsPrefixWithTheInstalledData) {
    testing_support::TempDir dir;
    const std::filesystem::path prefix = dir.path() / "prefix";
    auto install = runProcess(QUINDLE_CMAKE_COMMAND, {"--install", QUINDLE_BUILD_DIR, "--prefix", prefix.string(),
                                                      "--component", "game"});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    ASSERT_TRUE(std::filesystem::exists(prefix / "share/quindle/content/fonts.json"));

    auto run = runProcess((prefix / "bin/quindle").string(), Args(dir.path() / "data"), kScript);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadLog(dir.path() / "data");
    // The path in the log shows that the installed data was used and not the source folder's. It
    // also proves that the log was read, which the next check needs.
    EXPECT_NE(log.find("content folder " + (prefix / "share/quindle/content").string()), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot be read"), std::string::npos) << log;
}

TEST(InstalledGame, WithoutDataItSaysWhereItLookedAndContentDirPointsAtIt) {
    testing_support::TempDir dir;
    const std::filesystem::path exe = dir.path() / "bin/quindle";
    // copy_file does not create folders, so bin has to exist first.
    std::filesystem::create_directories(exe.parent_path());
    std::filesystem::copy_file(QUINDLE_EXECUTABLE, exe);

    auto lost = runProcess(exe.string(), Args(dir.path() / "lost"), kScript);
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_NE(lost.err.find("no content folder; tried:"), std::string::npos) << lost.err;
    EXPECT_NE(lost.err.find((dir.path() / "bin/content").string()), std::string::npos) << lost.err;
    EXPECT_NE(lost.err.find("--content-dir"), std::string::npos);

    const std::string content = std::string(QUINDLE_SOURCE_DIR) + "/content";
    auto pointed = runProcess(exe.string(), Args(dir.path() / "data", {"--content-dir", content}), kScript);
    ASSERT_EQ(pointed.exitCode, 0) << pointed.err;
    EXPECT_NE(ReadLog(dir.path() / "data").find("content folder " + content), std::string::npos);

    auto missing = runProcess(exe.string(), Args(dir.path() / "data", {"--content-dir", (dir.path() / "none").string()}), kScript);
    EXPECT_NE(missing.exitCode, 0) << "a folder that does not exist is a bad flag";
}

}  // namespace
