#pragma once
// One libpq connection and the statements prepared on it.
#include <set>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace scoreserver {

class PgResult {
public:
    explicit PgResult(pg_result* r) : r_(r) {}
    PgResult(PgResult&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    PgResult(const PgResult&) = delete;
    ~PgResult();
    int rows() const;
    std::string text(int row, int column) const;

private:
    pg_result* r_;
};

class PgConnection {
public:
    explicit PgConnection(const std::string& url);  // throws when it cannot connect
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Plain statements without parameters (schema, transactions). Throws on failure.
    void exec(const std::string& sql);
    // Prepares `sql` under `name` the first time, then runs it. Throws on failure.
    PgResult run(const std::string& name, const std::string& sql, const std::vector<std::string>& params);
    // Re-opens a connection the server dropped; false when that fails too.
    bool repair();
    bool connected() const;

private:
    [[noreturn]] void fail(const std::string& what, pg_result* r);

    pg_conn* conn_;
    std::set<std::string> prepared_;
};

}  // namespace scoreserver
