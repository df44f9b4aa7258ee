// The game's own save, damaged between two launches the ways disks, copies and
// editors damage files: the player's progress comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/storage/AtomicFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProcess;

std::string ReadText(const fs::path& p) { return engine::readWholeFile(p).value_or(""); }

// Only the first match is replaced. When the text is missing, the expectation marks the test
// failed and the text comes back unchanged, because calling replace with npos would throw and hide
// that message.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what << " is not in the save";
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

struct SaveDamage {
    const char* name;
    std::function<void(const fs::path& save)> apply;
};

class DamagedGameSave : public ::testing::TestWithParam<SaveDamage> {
protected:
    testing_support::ProcessResult Launch(const std::string& script) {
        return runProcess(QUINDLE_EXECUTABLE,
                          {"--headless", "--seed", "5", "--data-dir", dataDir.path().string(), "--script", "-"}, script);
    }
    // Keeps the last line and parses it with exceptions off, so output that is not JSON gives a
    // discarded value instead of throwing here.
    static nlohmann::json LastDump(const std::string& out) {
        std::istringstream lines(out);
        std::string line, last;
        while (std::getline(lines, line)) last = line;
        return nlohmann::json::parse(last, nullptr, false);
    }
    testing_support::TempDir dataDir;
};

TEST_P(DamagedGameSave, ProgressSurvivesIntoTheNextLaunch) {
    // Each value is set and then saved by its own call, so all three are on disk before the damage
    // is done. The script has no quit: the run ends with its last line.
    auto first = Launch("set totalCoin 8412\ncall SaveCoin\nset totalScore 599\ncall SaveScore\n"
                        "set namePlayOnline Runner7\ncall SaveNetworkNamePlay\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    GetParam().apply(dataDir / "preferences.json");

    auto second = Launch("dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    nlohmann::json d = LastDump(second.out);
    EXPECT_EQ(d["totalCoin"], 8412);
    EXPECT_EQ(d["totalScore"], 599);
    EXPECT_EQ(d["namePlayOnline"], "Runner7");
    // The first launch counted 1 and the second adds one to what it recovered. A save taken for
    // lost would start over and show 1.
    EXPECT_EQ(d["totalUseGame"], 2) << "not a first launch again";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedGameSave,
    ::testing::Values(
        SaveDamage{"CutByThreeBytes",
                   [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); }},
        SaveDamage{"SaveWithoutACopyCutByThreeBytes",  // as the game saved before it kept one
                   [](const fs::path& p) {
                       // The suffix is appended to a temporary copy of the path without a
                       // separator, which gives preferences.json.last-good beside the save. With
                       // that copy gone, only the cut file is left to recover from.
                       fs::remove(fs::path(p) += ".last-good");
                       fs::resize_file(p, fs::file_size(p) - 3);
                   }},
        SaveDamage{"Empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
        SaveDamage{"InvalidUtf8Byte",
                   [](const fs::path& p) {
                       // The escape ends at the r, which is no hex digit, so this writes the
                       // single byte 0xE9. In UTF-8 that byte must be followed by continuation
                       // bytes and r is not one. The name stays seven bytes long, so only the
                       // encoding is damaged.
                       std::string text = Replaced(ReadText(p), "Runner7", "Runn\xe9r7");
                       std::ofstream(p, std::ios::binary) << text;
                   }},
        SaveDamage{"NumberOverflow",
                   [](const fs::path& p) {
                       std::string text = ReadText(p);
                       // The inner search finds the launch counter's key and the outer one the
                       // first "i" after it, so no other number is touched. The replacement runs
                       // to the end of the line, which relies on the save being written with line
                       // breaks. 1e400 is beyond the largest double, about 1.8e308.
                       size_t at = text.find("\"i\":", text.find("\"SaveTotalUseGame\""));
                       std::ofstream(p, std::ios::binary) << text.replace(at, text.find('\n', at) - at, "\"i\": 1e400");
                   }},
        SaveDamage{"LinkToDevZero",
                   [](const fs::path& p) {
                       // The save has to go first, since a symlink cannot be created over an
                       // existing name. Reading /dev/zero never reaches an end, so a loader that
                       // reads until end of file would hang here.
                       fs::remove(p);
                       fs::create_symlink("/dev/zero", p);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchCounter, AtTheTopOfItsRangeStaysAtItsCap) {
    testing_support::TempDir dataDir;
    // 2147483647 is the largest 32-bit signed int, so counting this launch by plainly adding one
    // would overflow. The temporary stream closes at the end of the statement, so the file is
    // complete before the game starts.
    std::ofstream(dataDir / "preferences.json")
        << R"({"format": 1, "values": {"SaveTotalUseGame": {"i": 2147483647}}})";
    auto run = runProcess(QUINDLE_EXECUTABLE,
                          {"--headless", "--data-dir", dataDir.path().string(), "--script", "-"}, "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"totalUseGame\":1000"), std::string::npos) << run.out;
}
}  // namespace
