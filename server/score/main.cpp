// quindle-server: the game's score server. See README.md, "Score server".
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "BuiltInFiles.h"
#include "GoalCatalogue.h"
#include "PostIntake.h"
#include "RemoteSettings.h"
#include "ScoreHttpServer.h"
#include "ScoreService.h"
#include "ScoreStore.h"
#include "ServerLog.h"
#include "ServerSettings.h"

using namespace scoreserver;

namespace {
// The operator's file, or the built-in text when the setting names none.
std::string readSetting(const std::string& file, std::string_view builtIn, const char* what) {
    // An empty setting selects the built-in text. A named file that cannot be opened is an error
    // and does not fall back to it.
    if (file.empty()) return std::string(builtIn);
    std::ifstream in(file);
    if (!in) throw std::runtime_error(std::string("cannot read the ") + what + " " + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

GoalCatalogue loadCatalogue(const ServerSettings& s) {
    std::string why;
    auto c = GoalCatalogue::load(readSetting(s.catalogueFile, builtInCatalogue(), "catalogue file"), &why);
    if (!c) throw std::runtime_error("catalogue " + (s.catalogueFile.empty() ? "(built in)" : s.catalogueFile) + ": " + why);
    return *c;
}

std::string loadRemote(const ServerSettings& s) {
    std::string why;
    auto r = loadRemoteSettings(readSetting(s.remoteSettingsFile, builtInRemoteSettings(), "remote settings file"), &why);
    if (!r)
        throw std::runtime_error("remote settings " + (s.remoteSettingsFile.empty() ? "(built in)" : s.remoteSettingsFile) +
                                 ": " + why);
    return *r;
}

ServiceConfig serviceConfig(const ServerSettings& s) {
    ServiceConfig c;
    c.post.nameMaxChars = s.nameMaxChars;
    c.post.maxScore = s.maxScore;
    c.post.maxResultDelta = s.maxResultDelta;
    // One setting limits both the avatar and the fields in general.
    c.post.maxAvatarBytes = static_cast<size_t>(s.maxFieldBytes);
    c.maxFieldBytes = static_cast<size_t>(s.maxFieldBytes);
    c.idHashKey = s.idHashKey;
    c.listCacheAge = std::chrono::milliseconds(s.listCacheMillis);
    c.goalDayOffset = s.goalDayOffset;
    return c;
}

// SIGTERM and SIGINT are taken by one thread that asks the server to stop, so
// no handler runs inside a request thread.
std::thread watchSignals(const sigset_t& signals, ScoreHttpServer& http) {
    // The thread keeps its own copy of the signal set but only a reference to http, so it must be
    // joined before http is destroyed.
    return std::thread([signals, &http] {
        int received = 0;
        sigwait(&signals, &received);
        if (received == SIGUSR2) return;  // the server ended on its own
        spdlog::info("event=stopping signal={}", received == SIGTERM ? "SIGTERM" : "SIGINT");
        http.stop();
    });
}

int run(const ServerSettings& s) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR2);
    // sigwait needs the signals blocked in every thread, as an unblocked one would let SIGTERM end
    // the process at once. This therefore comes before the store and the server, which may start
    // threads of their own.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // every thread made from here on inherits this

    if (s.idHashKey == kDefaultIdHashKey)
        spdlog::warn("event=default_hash_key message=\"idHashKey is the built-in default; set your own\"");
    GoalCatalogue goals = loadCatalogue(s);
    std::string remote = loadRemote(s);
    // Declared before posts, service and http, so it is destroyed after them.
    std::unique_ptr<ScoreStore> store = openStore(s);
    std::unique_ptr<PostIntake> posts = makePostIntake(*store);
    ScoreService service(*store, *posts, std::move(goals), std::move(remote), serviceConfig(s),
                         [] { return static_cast<int64_t>(std::time(nullptr)); });
    ScoreHttpServer http(service, s);
    int port = http.bind();
    // Returns before the watcher exists, so there is no thread to join on this path.
    if (port < 0) {
        spdlog::error("event=listen_failed address={}", logValue(s.listen));
        return 1;
    }
    std::thread watcher = watchSignals(signals, http);
    spdlog::info("event=listening address={}:{} database={} data_dir={}", s.host(), port, store->engineName(),
                 logValue(s.dataDir));
    bool ok = http.serve();
    // The signal is blocked, so it stays pending until sigwait takes it, even if the watcher is
    // not waiting yet. If the watcher has already ended after SIGTERM or SIGINT, it stays pending
    // without effect.
    kill(getpid(), SIGUSR2);  // wakes the watcher if no signal came
    watcher.join();
    // Closed only after serve() has returned and while the store still exists.
    posts->close();
    spdlog::info("event=stopped");
    return ok ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    SettingsOutcome outcome = parseSettings(args, [](const char* name) { return std::getenv(name); });
    // No settings means the program ends here: with code 0 the message is the output that was
    // asked for and goes to stdout, otherwise it is an error and goes to stderr.
    if (!outcome.settings) {
        (outcome.exitCode == 0 ? std::cout : std::cerr) << outcome.message;
        return outcome.exitCode;
    }
    initServerLog(outcome.settings->logLevel);
    try {
        // Exceptions from loading the settings files or opening the store end up in the handler
        // below, which logs the reason and gives exit code 1.
        return run(*outcome.settings);
    } catch (const std::exception& e) {
        spdlog::error("event=start_failed error={}", logValue(e.what()));
        return 1;
    }
}
