// The Debian packages of this build, unpacked into scratch roots as dpkg -x
// does: what they declare, the game run from its installed files alone, the
// desktop files and man pages through their checkers, and the servers' units
// through systemd-analyze and their own command lines.
#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/PictureFile.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::ProcessResult;
using testing_support::runProcess;

// A tool the tests need, from PATH; empty when it is not installed.
std::string Tool(const std::string& name) {
    // The first folder holding an entry of that name wins. With PATH unset, the two usual folders
    // stand in, since a stream cannot be built from a null pointer.
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string dir; std::getline(path, dir, ':');)
        if (fs::exists(fs::path(dir) / name)) return (fs::path(dir) / name).string();
    return {};
}

// A missing tool fails the test and gives back an empty result without starting anything. EXPECT
// is used because gtest's ASSERT macros only work in functions returning void, so callers check
// the exit code themselves.
ProcessResult RunTool(const std::string& name, const std::vector<std::string>& args, const std::string& input = {}) {
    std::string tool = Tool(name);
    EXPECT_FALSE(tool.empty()) << name << " is not installed; scripts/packages.txt lists what the tests need";
    if (tool.empty()) return {};
    return runProcess(tool, args, input, 300);
}

// The underscore after the name matters: "quindle_" cannot match a file starting
// "quindle-servers_". Directory order is unspecified, so the folder should hold one package of
// each name.
fs::path Package(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(QUINDLE_PACKAGES_DIR)) {
        std::string file = entry.path().filename().string();
        if (file.starts_with(name + "_") && file.ends_with(".deb")) return entry.path();
    }
    ADD_FAILURE() << "no " << name << " package in " << QUINDLE_PACKAGES_DIR;
    return {};
}

// The value comes back as dpkg-deb prints it, with its final newline, which is why exact
// comparisons below end in \n.
std::string Field(const std::string& package, const std::string& field) {
    ProcessResult r = RunTool("dpkg-deb", {"--field", Package(package).string(), field});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

// A file that cannot be opened reads as empty text and reports nothing here; the caller's check on
// the content is what fails.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A package unpacked into a fresh root outside the build tree.
class Unpacked : public ::testing::Test {
protected:
    // Only extracts files; maintainer scripts do not run, so no user or key is made. A second
    // package can go into the same root. A failed ASSERT leaves just this helper, and the test
    // body carries on.
    void Unpack(const std::string& package) {
        ProcessResult r = RunTool("dpkg-deb", {"-x", Package(package).string(), root.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    // Must stay declared before root, which is initialised from it.
    testing_support::TempDir dir;
    fs::path root = dir / "root";
};

// Dependencies are searched as plain substrings of the Depends line, so a name such as libbullet
// matches whatever version suffix follows it.
TEST(DebianPackages, DeclareTheLibrariesAndFontsTheyNeedAndTheServersNoneOfTheGames) {
    std::string game = Field("quindle", "Depends"), servers = Field("quindle-servers", "Depends");
    for (const char* needed : {"libsdl2-2.0-0", "libopenal1", "libepoxy0", "libsdl2-ttf-2.0-0", "libbullet",
                               "libcurl4", "libenet7", "fonts-noto-core", "fonts-noto-cjk"})
        EXPECT_NE(game.find(needed), std::string::npos) << needed << " in " << game;
    for (const char* needed : {"libpq5", "libsqlite3-0", "libenet7", "libssl3", "adduser"})
        EXPECT_NE(servers.find(needed), std::string::npos) << needed << " in " << servers;
    // These names are cut short so that a game library is caught under any version, for example
    // libsdl2-ttf as well as libsdl2-2.0-0.
    for (const char* gameOnly : {"libsdl2", "libopenal", "libepoxy", "fonts-noto"})
        EXPECT_EQ(servers.find(gameOnly), std::string::npos) << gameOnly << " in " << servers;
    EXPECT_EQ(Field("quindle", "Section"), "games\n");
    EXPECT_EQ(Field("quindle-servers", "Suggests"), "postgresql\n");
}

TEST_F(Unpacked, TheServersPackageKeepsItsSettingsAsConfigurationAndMakesItsUserAndKey) {
    fs::path control = dir / "control";
    // The control files are a separate part of the package that -x leaves out, so they are
    // extracted to their own folder.
    ProcessResult r = RunTool("dpkg-deb", {"--control", Package("quindle-servers").string(), control.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compared whole: a settings file added to or dropped from the package's conffiles has to be
    // changed here too.
    EXPECT_EQ(ReadFile(control / "conffiles"), "/etc/quindle/quindle-server.json\n/etc/quindle/quindle-rooms.json\n");
    for (const char* script : {"postinst", "prerm", "postrm"}) {
        ASSERT_TRUE(fs::exists(control / script)) << script;
        EXPECT_NE(fs::status(control / script).permissions() & fs::perms::owner_exec, fs::perms::none) << script;
        // With -n the shell only parses the script, so nothing in it touches the machine running
        // the test.
        EXPECT_EQ(runProcess("/bin/sh", {"-n", (control / script).string()}).exitCode, 0) << script << " parses";
    }
    std::string postinst = ReadFile(control / "postinst");
    EXPECT_NE(postinst.find("adduser --system"), std::string::npos);
    EXPECT_NE(postinst.find("QUINDLE_SCORE_ID_HASH_KEY"), std::string::npos) << "each install its own key";
    Unpack("quindle-servers");
    // With exceptions off, a parse error gives a discarded value that is not an object, so a
    // missing or malformed file fails the check instead of throwing.
    for (const char* file : {"etc/quindle/quindle-server.json", "etc/quindle/quindle-rooms.json"})
        EXPECT_TRUE(nlohmann::json::parse(ReadFile(root / file), nullptr, false).is_object()) << file;
    EXPECT_TRUE(fs::exists(root / "usr/share/doc/quindle-servers/OPERATING.md"));
}

// The build and source trees are hidden behind empty folders in a mount
// namespace of its own, so the game has only what the package installed.
TEST_F(Unpacked, TheInstalledGameRunsAHeadlessScriptWithTheBuildTreeOutOfReach) {
    Unpack("quindle");
    const fs::path game = root / "usr/bin/quindle", data = dir / "data";
    ASSERT_TRUE(fs::exists(game));
    std::string hide = "mount -t tmpfs none '" + std::string(QUINDLE_SOURCE_DIR) + "'";
    // A build folder below the source folder vanishes with the first mount, and mounting on its
    // path would then fail for want of a mount point. It needs its own mount only when it lies
    // elsewhere.
    if (!fs::path(QUINDLE_BUILD_DIR).string().starts_with(QUINDLE_SOURCE_DIR))
        hide += " && mount -t tmpfs none '" + std::string(QUINDLE_BUILD_DIR) + "'";
    // The test for /content proves the mount took hold before the game starts. Because exec
    // replaces the shell, the exit code and the standard input belong to the game, which reads its
    // script from there.
    std::string command = hide + " && test ! -e '" + std::string(QUINDLE_SOURCE_DIR) + "/content' && exec '" +
                          game.string() + "' --headless --seed 7 --data-dir '" + data.string() + "' --script -";
    std::vector<std::string> unshare{"--mount"};
    // Mounting needs root. An ordinary user gets it through a user namespace that maps the caller
    // to root inside it.
    if (getuid() != 0) unshare.push_back("--map-root-user");
    unshare.insert(unshare.end(), {"/bin/sh", "-c", command});
    ProcessResult r = RunTool("unshare", unshare,
                              "wait 6\nset gameGuide NO\ntap 240 400\nwait-until play 4\nwait 2\nswipe left\nwait 1\ndump\n");
    // Skips only when unshare itself reports failure, as on a kernel that forbids user namespaces.
    // Any other non-zero exit falls through to the assertion below.
    if (r.exitCode != 0 && r.err.find("unshare failed") != std::string::npos)
        GTEST_SKIP() << "no mount namespace here to hide the build tree in: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json dump = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << r.out;
    EXPECT_EQ(dump["statusGame"], "play");
    // The one left swipe in the script takes the hero to lane -1, showing that input reached the
    // running game.
    EXPECT_EQ(dump["hero"]["lane"], -1);
    EXPECT_FALSE(dump["track"]["codes"].empty()) << "the track was built from the installed content";
    // The log has to name the content folder under the scratch root, which ties the run to the
    // unpacked files and not to a copy elsewhere on the machine.
    std::string log = ReadFile(data / "quindle.log");
    EXPECT_NE(log.find((root / "usr/share/quindle/content").string()), std::string::npos) << log;
}

TEST_F(Unpacked, TheDesktopEntryAndItsMetadataPassTheirValidators) {
    Unpack("quindle");
    const fs::path entry = root / "usr/share/applications/com.quindle.runner.desktop";
    ProcessResult desktop = RunTool("desktop-file-validate", {entry.string()});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    // The validator can print hints and still exit with 0, so the output is checked apart from the
    // exit code.
    EXPECT_EQ(desktop.out + desktop.err, "") << "not even a hint";
    // With --no-net the result does not depend on reaching the addresses in the metadata.
    ProcessResult appstream = RunTool("appstreamcli", {"validate", "--no-net", "--strict", "--pedantic",
                                                       (root / "usr/share/metainfo/com.quindle.runner.metainfo.xml").string()});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
    std::string text = ReadFile(entry);
    // The newlines on both sides demand the whole line: "Exec=quindle --seed 7" or a key merely
    // ending in "Exec" would not match.
    EXPECT_NE(text.find("\nExec=quindle\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=com.quindle.runner\n"), std::string::npos);
}

// Every size the theme offers, each a picture of its own size: a rounded tile
// (clear corners), the gold coin at the top right, the road at the bottom and
// the blue runner in the middle.
TEST_F(Unpacked, TheIconIsDrawnAtEverySize) {
    Unpack("quindle");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        std::string side = std::to_string(size);
        auto picture = testing_support::loadPicture(root / "usr/share/icons/hicolor" / (side + "x" + side) / "apps" /
                                                    "com.quindle.runner.png");
        ASSERT_TRUE(picture);
        // The size is asserted before sampling, since the positions below are computed from size
        // and not from the picture's own dimensions.
        ASSERT_EQ(picture->width, size);
        ASSERT_EQ(picture->height, size);
        // Takes fractions of the side and truncates to a pixel, with y growing downwards. At size
        // 16 the coin's (0.75, 0.24) is pixel (12, 3), and 0.99 gives 15, the last one.
        auto at = [&](float x, float y) { return picture->pixel(static_cast<int>(x * size), static_cast<int>(y * size)); };
        EXPECT_LT(at(0, 0).a, 0.1f);
        EXPECT_LT(at(0.99f, 0.99f).a, 0.1f);
        engine::Color coin = at(0.75f, 0.24f), road = at(0.5f, 0.9f), shirt = at(0.5f, 0.6f);
        EXPECT_GT(coin.r, 0.8f) << "gold";
        EXPECT_GT(coin.g, 0.45f);
        EXPECT_LT(coin.b, 0.3f);
        EXPECT_LT(road.r, 0.45f) << "the dark road";
        EXPECT_GT(road.a, 0.9f);
        EXPECT_GT(shirt.b, 0.8f) << "the runner's blue";
        EXPECT_LT(shirt.r, 0.4f);
    }
}

// The flags as --help lists them: "--name" at the start of an option line.
std::set<std::string> HelpFlags(const std::string& help) {
    std::set<std::string> flags;
    // Takes an optional short flag, then one or two long names joined by a comma without a space:
    // "  -h,--help" yields --help. The required leading blanks keep out flags mentioned in
    // unindented text.
    static const std::regex option(R"(^\s+(?:-\w,)?(--[a-z-]+)(?:,(--[a-z-]+))?)");
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, option)) continue;
        // Group 0 is the whole match, so counting starts at 1; the second name is often absent and
        // is then skipped.
        for (size_t i = 1; i < m.size(); ++i)
            if (m[i].matched) flags.insert(m[i]);
    }
    return flags;
}

class InstalledManPages : public Unpacked, public ::testing::WithParamInterface<const char*> {};

// Takes the flags from the program's own --help, so a new flag without a line in the man page
// fails here. Both packages go into one root because the programs are spread over them.
TEST_P(InstalledManPages, DocumentEveryFlagTheFilesAndTheExitStatus) {
    Unpack("quindle");
    Unpack("quindle-servers");
    const std::string program = GetParam();
    ProcessResult help = runProcess((root / "usr/bin" / program).string(), {"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    std::set<std::string> flags = HelpFlags(help.out);
    // Guards the loop below, which would pass without checking anything if the help format changed
    // and no flags were found.
    EXPECT_GE(flags.size(), 4u) << help.out;
    // Section 6 of the manual is for games, section 8 for administration commands.
    const char* section = program == "quindle" ? "6" : "8";
    fs::path page = root / "usr/share/man" / ("man" + std::string(section)) / (program + "." + section + ".gz");
    ProcessResult man = RunTool("gzip", {"-dc", page.string()});
    ASSERT_EQ(man.exitCode, 0) << page;
    for (const std::string& flag : flags) {
        // The page is searched as roff source, where a literal hyphen is written \-, so --seed is
        // looked for as \-\-seed.
        std::string escaped = std::regex_replace(flag, std::regex("-"), "\\-");
        EXPECT_NE(man.out.find(escaped), std::string::npos) << flag << " in " << page;
    }
    EXPECT_NE(man.out.find(".SH FILES"), std::string::npos);
    EXPECT_NE(man.out.find(".SH \"EXIT STATUS\""), std::string::npos);
    // Builds the title line's start, for example .TH QUINDLE-SERVER "8". The cast to unsigned char
    // is needed because toupper is undefined for negative values.
    EXPECT_NE(man.out.find(".TH " + [&] {
        std::string upper = program;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }() + " \"" + section + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Commands, InstalledManPages, ::testing::Values("quindle", "quindle-server", "quindle-rooms"));

// The units from the package, with the system's own units beside them (the
// targets they refer to), as systemd would load them at boot.
class InstalledUnits : public Unpacked {
protected:
    void SetUp() override {
        Unpack("quindle-servers");
        fs::create_directories(root / "usr/lib/systemd");
        // Links are copied as links, so aliases and enablement links keep their meaning and one
        // with no target does not stop the copy.
        fs::copy("/lib/systemd/system", root / "usr/lib/systemd/system",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    // The unit's ExecStart=, with the paths turned to the scratch root.
    std::vector<std::string> CommandLine(const std::string& unit, const fs::path& state) {
        // The text stays in a named variable because the match holds iterators into it. Without an
        // ExecStart= line the test fails and the list comes back empty.
        std::string text = ReadFile(root / "lib/systemd/system" / unit);
        std::smatch m;
        EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(\nExecStart=([^\n]+))"))) << text;
        std::istringstream words(m[1].str());
        std::vector<std::string> args;
        // Words are split at blanks only, without systemd's quoting. The two path replacements are
        // anchored, so they change a word only where it begins with that path:
        // /usr/bin/quindle-rooms becomes the same program under the scratch root.
        for (std::string w; words >> w;) {
            w = std::regex_replace(w, std::regex("^/usr/bin/"), (root / "usr/bin").string() + "/");
            w = std::regex_replace(w, std::regex("^/etc/quindle/"), (root / "etc/quindle").string() + "/");
            // Does by hand what systemd does at start: %S is its state folder, and the variable
            // would come from the environment. Port 0 lets the kernel pick a free port.
            w = std::regex_replace(w, std::regex("%S"), state.string());
            w = std::regex_replace(w, std::regex(R"(\$\{QUINDLE_ROOMS_LISTEN\})"), "127.0.0.1:0");
            args.push_back(w);
        }
        return args;
    }
};

TEST_F(InstalledUnits, PassSystemdAnalyzeVerifyAndItsSecurityCheck) {
    for (const char* unit : {"quindle-server.service", "quindle-rooms.service"}) {
        SCOPED_TRACE(unit);
        ProcessResult verify = RunTool("systemd-analyze", {"verify", "--root=" + root.string(), "--man=no", unit});
        EXPECT_EQ(verify.exitCode, 0) << verify.err;
        EXPECT_EQ(verify.out + verify.err, "") << "no warning either (an unknown key is only a warning)";
        // Offline mode rates the unit files without a running systemd, and the threshold turns too
        // high an exposure score into a non-zero exit.
        ProcessResult security = RunTool(
            "systemd-analyze", {"security", "--offline=yes", "--root=" + root.string(), "--threshold=20", unit});
        EXPECT_EQ(security.exitCode, 0) << security.out << security.err;
    }
}

// The installed servers with their installed settings, started as their units
// start them, answer and then stop cleanly on SIGTERM, as `systemctl stop` asks.
TEST_F(InstalledUnits, TheServersStartAsTheirUnitsSayAndStopCleanlyOnSigterm) {
    {
        // The settings file listens on 0.0.0.0:8780; the environment wins, as the unit's .env file would.
        testing_support::ChildProcess score(CommandLine("quindle-server.service", dir / "state"), dir / "score.log",
                                            {{"QUINDLE_SCORE_LISTEN", "127.0.0.1:0"},
                                             {"QUINDLE_SCORE_ID_HASH_KEY", "this-install-only-key-0123456789"}});
        // The server was told to take port 0, so the real port is known only once it listens.
        int port = testing_support::waitForListeningPort(score);
        ASSERT_GT(port, 0) << score.output();
        httplib::Client client("127.0.0.1", port);
        auto health = client.Get("/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
        EXPECT_EQ(health->body, R"({"status":"ok","database":"sqlite"})");
        score.signal(SIGTERM);
        // The output is searched only after the process has ended, so the line written on shutdown
        // is already there.
        EXPECT_EQ(score.wait(std::chrono::seconds(30)), 0) << score.output();
        EXPECT_NE(score.output().find("event=stopped"), std::string::npos) << score.output();
        // A key was passed in the environment, so the log must not mention the default one.
        EXPECT_EQ(score.output().find("default_hash_key"), std::string::npos);
        EXPECT_TRUE(fs::exists(dir / "state/quindle-server/scores.sqlite3")) << "the state folder is the data folder";
    }
    // No environment is passed here: the listen address was already put into the arguments by
    // CommandLine.
    testing_support::ChildProcess rooms(CommandLine("quindle-rooms.service", dir / "state"), dir / "rooms.log");
    ASSERT_GT(testing_support::waitForListeningPort(rooms), 0) << rooms.output();
    rooms.signal(SIGTERM);
    EXPECT_EQ(rooms.wait(std::chrono::seconds(30)), 0) << rooms.output();
    EXPECT_EQ(rooms.output().find("unknown setting"), std::string::npos) << rooms.output();
    EXPECT_EQ(rooms.output().find("using"), std::string::npos) << "no setting fell back: " << rooms.output();
}

}  // namespace
