#include "support/ScoreServerProcess.h"

namespace testing_support {

std::filesystem::path scoreServerProgram() {
    return std::filesystem::path(QUINDLE_BUILD_DIR) / "server" / "score" / "quindle-server";
}

ScoreServerProcess::ScoreServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs,
                                       const ChildProcess::Environment& env, int port) {
    std::vector<std::string> argv = {scoreServerProgram().string(), "--listen", "127.0.0.1:" + std::to_string(port), "--data-dir",
                                     dataDir.string()};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    // Each server its own log: the listening line found there names its port. A count within one test
    // program alone is taken again by the next program (or one running beside it), so the data folder's
    // name comes first.
    static int serial = 0;
    auto logFile = dataDir.parent_path() /
                   ("score-server-" + dataDir.filename().string() + "-" + std::to_string(++serial) + ".log");
    process_ = std::make_unique<ChildProcess>(argv, logFile, env);
    port_ = waitForListeningPort(*process_);
}

std::string ScoreServerProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

}  // namespace testing_support
