/*
 * Sets up and runs a private PostgreSQL server by calling its command line tools. The constructor
 * finds the tools, prepares the folders, runs initdb and starts the server; any failure leaves
 * started_ false and the reason in problem_. Every tool goes through run(), which switches user
 * when needed and records failures.
 */
#include "support/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "support/ChildProcess.h"

namespace testing_support {

namespace {
std::filesystem::path findPostgresBin() {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
        if (std::filesystem::exists(e.path() / "bin" / "initdb")) found.push_back(e.path() / "bin");
    std::sort(found.begin(), found.end());
    return found.empty() ? std::filesystem::path() : found.back();
}
}  // namespace

PostgresCluster::PostgresCluster() {
    bin_ = findPostgresBin();
    if (bin_.empty()) {
        problem_ = "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb); install the postgresql package";
        return;
    }
    root_ = dir_ / "pg";
    std::filesystem::create_directories(root_ / "socket");
    // initdb and the server refuse to run as root, so the files and processes are handed to the
    // postgres user.
    if (geteuid() == 0) {
        passwd* pw = getpwnam("postgres");
        if (!pw) {
            problem_ = "running as root and there is no 'postgres' user to run PostgreSQL as";
            return;
        }
        // mkdtemp makes the folder accessible to its owner only; 0711 lets the postgres user pass
        // through to root_ without listing it.
        std::filesystem::permissions(dir_.path(), std::filesystem::perms(0711));
        for (auto p : {root_, root_ / "socket"})
            if (chown(p.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
                problem_ = "cannot hand the cluster folder to the postgres user";
                return;
            }
        asPostgresUser_ = true;
    }
    if (run("initdb", {"-D", (root_ / "data").string(), "-U", "postgres", "--auth=trust", "-E", "UTF8", "--no-sync"},
            "initdb") != 0)
        return;
    if (start() != 0) return;
    started_ = true;
}

int PostgresCluster::start() {
    // The empty listen_addresses turns TCP off, leaving the socket. Without fsync, writes are
    // faster but may not survive a system crash, which throwaway data can afford.
    std::string options = "-k " + (root_ / "socket").string() + " -c listen_addresses='' -c fsync=off";
    return run("pg_ctl", {"-D", (root_ / "data").string(), "-o", options, "-l", (root_ / "server.log").string(), "-w",
                          "-t", "30", "start"},
               "pg_ctl start");
}

bool PostgresCluster::restart() {
    return run("pg_ctl", {"-D", (root_ / "data").string(), "-m", "fast", "-w", "stop"}, "pg_ctl stop") == 0 &&
           start() == 0;
}

PostgresCluster::~PostgresCluster() {
    // This runs before dir_ is destroyed, so the server has stopped when its folder is removed. An
    // immediate stop skips the clean shutdown, since the data is not kept.
    if (started_) run("pg_ctl", {"-D", (root_ / "data").string(), "-m", "immediate", "-w", "stop"}, "pg_ctl stop");
}

int PostgresCluster::run(const std::string& tool, const std::vector<std::string>& args, const std::string& what) {
    std::vector<std::string> argv;
    if (asPostgresUser_) argv = {"runuser", "-u", "postgres", "--"};
    argv.push_back((bin_ / tool).string());
    argv.insert(argv.end(), args.begin(), args.end());
    // The output file is named after the tool, so a later call of the same tool overwrites it.
    auto [status, output] = runToEnd(argv, dir_ / (tool + ".out"));
    if (status != 0) problem_ = what + " failed (" + std::to_string(status) + "): " + output.substr(0, 400);
    return status;
}

std::string PostgresCluster::url(const std::string& database) const {
    // The host part before the slash is empty; the host parameter names the socket folder instead.
    return "postgresql://postgres@/" + database + "?host=" + (root_ / "socket").string();
}

bool PostgresCluster::createDatabase(const std::string& name) {
    return run("createdb", {"-h", (root_ / "socket").string(), "-U", "postgres", name}, "createdb") == 0;
}

}  // namespace testing_support
