#pragma once
// The real quindle-server, started by a test on an ephemeral loopback port with
// a database in a temporary folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace testing_support {

std::filesystem::path scoreServerProgram();

class ScoreServerProcess {
public:
    // Waits until the server listens; started() is false when it did not.
    // `port` 0 picks a free one; a fixed one brings a stopped server back at the same address.
    ScoreServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs = {},
                       const ChildProcess::Environment& env = {}, int port = 0);

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    std::string baseUrl() const;  // http://127.0.0.1:PORT/
    ChildProcess& process() { return *process_; }
    std::string log() const { return process_->output(); }

private:
    std::unique_ptr<ChildProcess> process_;
    int port_ = -1;
};

}  // namespace testing_support
