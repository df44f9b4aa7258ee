#pragma once
// Runs a program to its end with a given standard input and collects its exit
// code and both outputs. A program still running after `timeoutSeconds` is
// killed and reported with exit code -1, so a hang fails the test instead of
// stalling the suite.
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {}, int timeoutSeconds = 120);

}  // namespace testing_support
