/*
 * Wraps libpq so that failures become std::runtime_error and results free themselves. run()
 * prepares a statement on its first use and remembers its name in prepared_, which must match what
 * the current session knows; repair() therefore empties it after a reset.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace scoreserver {

PgResult::~PgResult() {
    if (r_) PQclear(r_);
}

int PgResult::rows() const { return PQntuples(r_); }

// `row` must be below rows(). A NULL field reads as an empty text, so the two look alike here.
std::string PgResult::text(int row, int column) const { return PQgetvalue(r_, row, column); }

PgConnection::PgConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
        PQfinish(conn_);
        throw std::runtime_error("cannot connect to PostgreSQL: " + why);
    }
}

PgConnection::~PgConnection() { PQfinish(conn_); }

// Takes over `r` and clears it, after copying its message. `r` may be null; the connection then
// supplies the reason.
void PgConnection::fail(const std::string& what, pg_result* r) {
    std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
    if (r) PQclear(r);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    throw std::runtime_error("PostgreSQL " + what + " failed: " + why);
}

void PgConnection::exec(const std::string& sql) {
    pg_result* r = PQexec(conn_, sql.c_str());
    ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) fail("statement", r);
    PQclear(r);
}

PgResult PgConnection::run(const std::string& name, const std::string& sql, const std::vector<std::string>& params) {
    // The name alone decides: a second call with the same name but other SQL runs the first SQL.
    if (!prepared_.count(name)) {
        pg_result* r = PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr);
        if (!r || PQresultStatus(r) != PGRES_COMMAND_OK) fail("prepare " + name, r);
        PQclear(r);
        // Noted only after success, so a failed prepare is tried again next time.
        prepared_.insert(name);
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    // These pointers borrow from `params`, which outlives the call below.
    for (const std::string& p : params) values.push_back(p.c_str());
    pg_result* r = PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                  nullptr, 0);
    ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) fail(name, r);
    return PgResult(r);
}

bool PgConnection::connected() const { return PQstatus(conn_) == CONNECTION_OK; }

bool PgConnection::repair() {
    if (PQstatus(conn_) == CONNECTION_OK) return true;
    PQreset(conn_);
    prepared_.clear();  // a new session knows none of them
    return PQstatus(conn_) == CONNECTION_OK;
}

}  // namespace scoreserver
