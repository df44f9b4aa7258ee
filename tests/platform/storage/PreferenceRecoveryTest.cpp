// A damaged save: the store loads its last good copy and salvages every entry
// of the damaged file that still reads, and it never reads what is not a
// plain file of a sane size.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::PreferenceStore;

// A file that cannot be read and an empty file both come back as "", so a comparison with saved
// text fails in either case.
std::string ReadText(const fs::path& p) { return engine::readWholeFile(p).value_or(""); }

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a store opens it. Binary mode keeps bytes such as 0xff unchanged.
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Changes the first match only and returns the text as it was when nothing matches. If the saved
// format changes, a damage case may therefore do no damage at all, which the count of one
// ".damaged-" file below would show.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Adds the bool of each name test, so the result is the number of directory entries whose name
// contains `part`.
int FilesNamedWith(const fs::path& dir, std::string_view part) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(part) != std::string::npos;
    return n;
}

class SavedGameFile : public ::testing::Test {
protected:
    // Leaves two files for each test to damage: the save and its last good copy. `text` keeps the
    // exact bytes of the save, from which the damaged versions are made.
    void SetUp() override {
        PreferenceStore s(file);
        s.setInt("launches", 12);
        s.setString("coins", "8412");
        s.setString("name", "Play42");
        s.setFloat("volume", 0.5f);
        ASSERT_TRUE(s.save());
        text = ReadText(file);
        ASSERT_TRUE(fs::exists(s.lastGoodFile())) << "a save keeps its last good copy beside it";
    }

    // Every entry but `lost` as it was saved; `lost` absent.
    static void ExpectAllBut(const PreferenceStore& s, const std::vector<std::string>& lost) {
        // A lost entry must come back as nullopt, not as zero or an empty text, so a salvage that
        // invents a default fails here too.
        auto isLost = [&](const char* key) { return std::find(lost.begin(), lost.end(), key) != lost.end(); };
        EXPECT_EQ(s.getInt("launches"), isLost("launches") ? std::nullopt : std::optional<int>(12));
        EXPECT_EQ(s.getString("coins"), isLost("coins") ? std::nullopt : std::optional<std::string>("8412"));
        EXPECT_EQ(s.getString("name"), isLost("name") ? std::nullopt : std::optional<std::string>("Play42"));
        EXPECT_EQ(s.getFloat("volume"), isLost("volume") ? std::nullopt : std::optional<float>(0.5f));
    }

    // Declared before the two paths because their initialisers use it, and members are built in
    // the order of declaration.
    testing_support::TempDir dir;
    fs::path file = dir / "prefs.json";
    fs::path lastGood = dir / "prefs.json.last-good";
    std::string text;
};

// One way to spoil a save. `apply` gets the good text and returns the text written in its place.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    std::vector<std::string> lost;  // the entries the damaged file no longer holds
};
// For damage that leaves no entry to salvage.
const std::vector<std::string> kEverything{"launches", "coins", "name", "volume"};

class DamagedSave : public SavedGameFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, LoadsTheLastGoodCopyAndKeepsTheDamagedFileAside) {
    WriteText(file, GetParam().apply(text));
    PreferenceStore s(file);
    // Nothing may be lost here, whatever the case lists in `lost`, because the copy from SetUp is
    // still whole.
    ExpectAllBut(s, {});
    EXPECT_EQ(FilesNamedWith(dir.path(), ".damaged-"), 1);
    // Saving and opening again shows that the recovery ended: if the new file were still judged
    // damaged, a second ".damaged-" file would raise the count to 2.
    ASSERT_TRUE(s.save());
    PreferenceStore again(file);
    ExpectAllBut(again, {});
    EXPECT_EQ(FilesNamedWith(dir.path(), ".damaged-"), 1) << "the file written after the recovery reads cleanly";
}

TEST_P(DamagedSave, WithoutACopySalvagesEveryEntryThatStillReads) {
    // With the copy gone, the damaged file is the only source, so what loads is exactly what
    // salvage can read from it.
    fs::remove(lastGood);
    WriteText(file, GetParam().apply(text));
    PreferenceStore s(file);
    ExpectAllBut(s, GetParam().lost);
}

// Each number breaks a different limit: 1e400 is beyond a double, 4294967297 is 2^32 + 1 and would
// wrap to 1 in 32 bits, and 1e39 fits a double but not a float, whose largest value is about
// 3.4e38. CutInHalf keeps the six characters of "name" in quotes and six more, so the value of
// that entry and the later volume are gone. CutByThreeBytes takes only closing characters, so
// nothing is lost.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSave,
    ::testing::Values(
        Damage{"CutByThreeBytes", [](const std::string& t) { return t.substr(0, t.size() - 3); }, {}},
        Damage{"CutInHalf", [](const std::string& t) { return t.substr(0, t.find("\"name\"") + 12); }, {"name", "volume"}},
        Damage{"Empty", [](const std::string&) { return std::string(); }, kEverything},
        Damage{"InvalidUtf8Byte", [](const std::string& t) { return Replaced(t, "Play42", "Pl\xff" "y42"); }, {"name"}},
        Damage{"NumberOverflow", [](const std::string& t) { return Replaced(t, "\"i\": 12", "\"i\": 1e400"); }, {"launches"}},
        Damage{"IntegerOutOfRange", [](const std::string& t) { return Replaced(t, "\"i\": 12", "\"i\": 4294967297"); }, {"launches"}},
        Damage{"FloatOutOfRange", [](const std::string& t) { return Replaced(t, "0.5", "1e39"); }, {"volume"}},
        Damage{"NotAPreferenceFile", [](const std::string&) { return std::string("[1,2,3]"); }, kEverything},
        Damage{"Garbage", [](const std::string&) { return std::string("\xff\xfe garbage"); }, kEverything}),
    [](const auto& info) { return std::string(info.param.name); });

// The save lacks only name and the copy lacks only launches. All four entries can load only if the
// store merges the two files instead of picking one.
TEST_F(SavedGameFile, EachDamagedCopyFillsTheOthersGaps) {
    WriteText(file, Replaced(text, "Play42", "Pl\xff" "y42"));
    WriteText(lastGood, Replaced(text, "\"i\": 12", "\"i\": 1e400"));
    PreferenceStore s(file);
    ExpectAllBut(s, {});
}

TEST_F(SavedGameFile, SaveFromANewerVersionIsReadAndKeptBeforeItIsOverwritten) {
    // Besides the higher format number, an entry is added that the fixture never saved, so the
    // known entries must load with a stranger among them.
    std::string newer = Replaced(Replaced(text, "\"format\": 1", "\"format\": 99"), "\"coins\"",
                                 "\"badge\": {\"b\": true},\n  \"coins\"");
    WriteText(file, newer);
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    // The sink writes into the local `logged`, so it is attached just for the load and taken off
    // before the checks, where a failed ASSERT would leave the test early.
    spdlog::default_logger()->sinks().push_back(sink);
    PreferenceStore s(file);
    spdlog::default_logger()->sinks().pop_back();
    ExpectAllBut(s, {});
    EXPECT_NE(logged.str().find("format 99"), std::string::npos) << logged.str();
    EXPECT_EQ(FilesNamedWith(dir.path(), ".damaged-"), 0) << "a newer file is not damaged";
    ASSERT_TRUE(s.save());
    // The kept file must match byte for byte, including the badge entry. Its name carries the
    // format number.
    EXPECT_EQ(ReadText(dir / "prefs.json.format-99"), newer);
}

TEST_F(SavedGameFile, NeverWritesAFileItWouldRefuseToRead) {
    PreferenceStore s(file);
    // The value alone fills the whole limit, so the quotes, keys and other entries around it push
    // the file over. The save must fail and leave the old bytes in place.
    s.setString("huge", std::string(PreferenceStore::kMaxFileBytes, 'x'));
    EXPECT_FALSE(s.save());
    EXPECT_EQ(ReadText(file), text);
}

// `make` puts something other than a readable save at the given path, which must be free when it
// is called.
struct NotASave {
    const char* name;
    std::function<void(const fs::path&)> make;
};
class NotASaveFile : public SavedGameFile, public ::testing::WithParamInterface<NotASave> {};

// In a child process with an alarm: reading a device or a pipe would never end.
TEST_P(NotASaveFile, IsNeverReadAndTheLastGoodCopyLoads) {
    // Creating a link, pipe or folder fails on a path that exists, so the good save goes first.
    // Its last good copy stays.
    fs::remove(file);
    GetParam().make(file);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // SIGALRM ends the child after ten seconds if the store blocks or reads on without end.
        // The parent then sees a signal instead of an exit code.
        alarm(10);
        PreferenceStore s(file);
        // The save runs only when the entries were restored, since && stops at the first failure.
        bool restored = s.getInt("launches") == 12 && s.getString("coins") == "8412" && s.save();
        // symlink_status does not follow links, so a link left in place fails the check. _exit
        // skips destructors and exit handlers, leaving the fixture's clean-up to the parent.
        _exit(restored && fs::is_regular_file(fs::symlink_status(file)) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << ": the store read what it should refuse";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the last good copy did not load, or no plain file replaced the refused one";
}

// Opening a pipe with no writer can block, and /dev/zero has no end. The last case is a plain file
// that starts as valid JSON and is grown to one byte over the limit, so only its size can rule it
// out.
INSTANTIATE_TEST_SUITE_P(
    Files, NotASaveFile,
    ::testing::Values(
        NotASave{"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        NotASave{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        NotASave{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
        NotASave{"OverTheSizeLimit", [](const fs::path& p) {
                     std::ofstream(p) << "{}";
                     fs::resize_file(p, PreferenceStore::kMaxFileBytes + 1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStoreTemporaries, ThoseOfEndedWritersAreRemovedAtOpen) {
    testing_support::TempDir dir;
    // A child that exits at once supplies a process id that was real but has ended. waitpid
    // matters: until it is reaped, the child would still hold that id.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    // The parent of the test process is still running, so its id stands for a live writer.
    const std::string dead = std::to_string(ended), alive = std::to_string(getppid());
    // Only the first two names belong to this store and to an ended process. The others differ in
    // one point each: a live id, a suffix that is no id, another base name.
    for (const std::string& name : std::vector<std::string>{"prefs.json.tmp." + dead, "prefs.json.last-good.tmp." + dead,
                                                            "prefs.json.tmp." + alive, "prefs.json.tmp.x1",
                                                            "other.json.tmp." + dead})
        WriteText(dir / name, "{");
    PreferenceStore s(dir / "prefs.json");
    EXPECT_FALSE(fs::exists(dir / ("prefs.json.tmp." + dead)));
    EXPECT_FALSE(fs::exists(dir / ("prefs.json.last-good.tmp." + dead)));
    EXPECT_TRUE(fs::exists(dir / ("prefs.json.tmp." + alive))) << "a running writer's file stays";
    EXPECT_TRUE(fs::exists(dir / "prefs.json.tmp.x1"));
    EXPECT_TRUE(fs::exists(dir / ("other.json.tmp." + dead))) << "another file's temporaries are not ours";
}
}  // namespace
