#pragma once
// A throwaway PostgreSQL server for one test program: initdb into a temporary
// folder, listening only on a Unix socket there, stopped and removed at the
// end. As root the server runs as the unprivileged "postgres" user.
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool started() const { return started_; }
    // Why it did not start, for GTEST_SKIP.
    const std::string& problem() const { return problem_; }
    // postgresql://postgres@/DATABASE?host=SOCKET_DIR
    std::string url(const std::string& database = "postgres") const;
    // Creates an empty database; false on failure.
    bool createDatabase(const std::string& name);
    // Stops and starts the server, dropping every connection; false on failure.
    bool restart();

private:
    int start();
    int run(const std::string& tool, const std::vector<std::string>& args, const std::string& what);

    TempDir dir_;
    std::filesystem::path bin_;
    std::filesystem::path root_;
    bool asPostgresUser_ = false;
    bool started_ = false;
    std::string problem_;
};

}  // namespace testing_support
