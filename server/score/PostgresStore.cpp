/*
 * Keeps the players in PostgreSQL through a pool of connections. The constructor migrates the
 * schema on the first connection before it opens the others. Each later operation builds its SQL
 * and parameters, then runs them through withConnection, which borrows a connection, repairs it if
 * needed and decides whether a dropped one is worth a second try. Reads turn the result rows into
 * plain structs while they still hold the connection.
 */
#include "PostgresStore.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

#include "PgConnection.h"
#include "ServerLog.h"
#include "StandingSql.h"
#include "StoreSql.h"

namespace scoreserver {

namespace {
// Any fixed number: it keeps two servers starting together from migrating at once.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7134001)";

// Gives names such as "upsert_" plus the table's name. A statement is prepared once per connection
// under its name, so one name must always stand for the same SQL text; SQL that varies needs
// another `what`.
std::string statementName(const char* what, const ScoreTable& t) { return std::string(what) + "_" + std::string(t.name); }

// Runs `work` on a borrowed connection, re-opening it first if the server
// dropped it. A read that finds the connection dropped (after a database
// restart, say) is tried once more; a write is not, as it may have committed.
enum class Retry { Never, OnceIfDropped };

// `work` may run twice under OnceIfDropped, so it must build its result from scratch on each call.
// An exception from the second run goes to the caller as it is.
template <class Pool, class Work>
auto withConnection(Pool& pool, Retry retry, Work&& work) {
    auto c = pool.borrow();
    if (!c->repair()) throw StoreUnavailable("PostgreSQL connection lost and not re-opened");
    try {
        return work(*c);
    } catch (const std::runtime_error& e) {
        // Still connected means the statement itself failed, so the error is passed on unchanged;
        // trying again would not help.
        if (c->connected()) throw;
        if (retry == Retry::Never || !c->repair()) throw StoreUnavailable(e.what());
        return work(*c);
    }
}
}  // namespace

// Migrating on the first connection means a refused schema stops the start before the rest of the
// pool is opened. One connection is made whatever poolSize says; a size of 4 adds three more in
// the loop.
PostgresStore::PostgresStore(const std::string& url, int poolSize) : url_(url), poolSize_(poolSize) {
    try {
        auto first = std::make_unique<PgConnection>(url);
        migrate(*first);
        pool_.add(std::move(first));
        for (int i = 1; i < poolSize; ++i) pool_.add(std::make_unique<PgConnection>(url));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(e.what()) + " (database " + redactDatabaseUrl(url) + ")");
    }
}

// Defined here because the header only forward-declares PgConnection, and destroying the pooled
// connections needs the full type.
PostgresStore::~PostgresStore() = default;

// Everything runs in one transaction, as PostgreSQL can roll back table changes too: a failure
// half way leaves the old schema and its version number in place.
void PostgresStore::migrate(PgConnection& c) {
    c.exec("BEGIN");
    try {
        // Must come before the version is read. A second server waits here until the first commits
        // or rolls back, which frees the lock, and then reads the version the first one left.
        c.exec(kMigrationLock);
        c.exec("CREATE TABLE IF NOT EXISTS quindle_schema (version INTEGER NOT NULL)");
        PgResult r = c.run("schema_version", "SELECT version FROM quindle_schema", {});
        // No row means a new database and counts as version 0. Version 0 and version 1 then take
        // the same path below, so those statements must suit both a missing table and an existing
        // one.
        int version = r.rows() ? std::stoi(r.text(0, 0)) : 0;
        if (version > kSchemaVersion)
            throw std::runtime_error("the database was written by a newer server (schema " + std::to_string(version) +
                                     "); upgrade quindle-server");
        if (version < kSchemaVersion) {
            for (const ScoreTable& table : scoreTables()) {
                c.exec(createPlayersSql(table, SqlDialect::Postgres));
                c.exec(addInstallKeySql(table, SqlDialect::Postgres));  // for a table of schema 1
            }
            // Delete and insert together leave exactly one row, which the read above relies on, as
            // it looks at row 0 only.
            c.exec("DELETE FROM quindle_schema");
            c.exec("INSERT INTO quindle_schema (version) VALUES (" + std::to_string(kSchemaVersion) + ")");
            spdlog::info("event=schema_migrated engine=postgresql from={} to={}", version, kSchemaVersion);
        }
        c.exec("COMMIT");
    } catch (...) {
        c.exec("ROLLBACK");
        throw;
    }
}

void PostgresStore::applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) {
    // Turns the posts from rows into columns, one array per field. Three posts become 11 arrays of
    // three values, and with kMaxTotal there are 12 parameters; that number stays the same for any
    // batch size, so one prepared statement serves all of them.
    std::vector<std::vector<std::string>> columns(11);
    for (auto& c : columns) c.reserve(posts.size());
    for (const PlayerPost& p : posts) {
        // The position in this list decides the parameter number, so it must match the order
        // upsertPlayersPgSql expects, and its length must match the 11 columns above.
        const std::string values[] = {p.idHash, p.name, p.avatar, p.country, std::to_string(p.score),
                                      std::to_string(p.win), std::to_string(p.lose), std::to_string(p.fail),
                                      std::to_string(p.time), p.installKey, std::to_string(p.counter)};
        for (size_t i = 0; i < columns.size(); ++i) columns[i].push_back(values[i]);
    }
    std::vector<std::string> params;
    for (const auto& c : columns) params.push_back(pgArray(c));
    params.push_back(std::to_string(kMaxTotal));
    // One statement: one round trip, and atomic without a transaction of its own.
    withConnection(pool_, Retry::Never, [&](PgConnection& c) {
        return c.run(statementName("upsert", table), upsertPlayersPgSql(table), params).rows();
    });
}

std::vector<ListRow> PostgresStore::topList(const ListQuery& query) {
    // A country set on a Multiplayer query is ignored; that ranking is always worldwide.
    const bool byCountry = query.ranking == Ranking::Score && query.country.has_value();
    // The three kinds give three different SQL texts, hence three statement names. The limit is a
    // parameter and needs no name of its own.
    const char* kind = query.ranking == Ranking::Multiplayer ? "wins" : byCountry ? "country" : "world";
    const std::string name = statementName(kind, *query.table);
    const std::string sql = topListSql(*query.table, query.ranking, byCountry, SqlDialect::Postgres);
    std::vector<std::string> params;
    // The country, when used, takes the first parameter and pushes the limit to second place.
    if (byCountry) params.push_back(*query.country);
    params.push_back(std::to_string(query.limit));
    return withConnection(pool_, Retry::OnceIfDropped, [&](PgConnection& c) {
        PgResult r = c.run(name, sql, params);
        std::vector<ListRow> rows;
        rows.reserve(r.rows());
        for (int i = 0; i < r.rows(); ++i)
            rows.push_back({r.text(i, 0), r.text(i, 1), std::stoll(r.text(i, 2)), r.text(i, 3)});
        return rows;
    });
}

std::optional<InstallKey> PostgresStore::installKey(const ScoreTable& table, const std::string& idHash) {
    return withConnection(pool_, Retry::OnceIfDropped, [&](PgConnection& c) -> std::optional<InstallKey> {
        PgResult r = c.run(statementName("install_key", table), installKeySql(table, SqlDialect::Postgres), {idHash});
        // No row is a normal answer, a player not stored yet; a database failure throws instead,
        // so callers can tell the two apart.
        if (r.rows() == 0) return std::nullopt;
        return InstallKey{r.text(0, 0), std::stoll(r.text(0, 1))};
    });
}

std::optional<PlayerStanding> PostgresStore::standing(const ScoreTable& table, const std::string& idHash) {
    return withConnection(pool_, Retry::OnceIfDropped, [&](PgConnection& c) -> std::optional<PlayerStanding> {
        PgResult r = c.run(statementName("standing", table), standingSql(table, SqlDialect::Postgres), {idHash});
        if (r.rows() == 0) return std::nullopt;
        // Filled by position: the five columns of standingSql must keep the order of
        // PlayerStanding's fields, and each must be a number or stoll throws.
        return PlayerStanding{std::stoll(r.text(0, 0)), std::stoll(r.text(0, 1)), std::stoll(r.text(0, 2)),
                              std::stoll(r.text(0, 3)), std::stoll(r.text(0, 4))};
    });
}

std::vector<ListRow> PostgresStore::playersByPrefix(const ScoreTable& table, std::span<const std::string> prefixes) {
    // Parallel arrays: lows[i] and highs[i] are the bounds for prefixes[i]. One statement then
    // covers all prefixes, however many there are.
    std::vector<std::string> lows, highs;
    for (const std::string& prefix : prefixes) {
        auto [low, high] = idHashBounds(prefix);
        lows.push_back(std::move(low));
        highs.push_back(std::move(high));
    }
    return withConnection(pool_, Retry::OnceIfDropped, [&](PgConnection& c) {
        PgResult r = c.run(statementName("by_prefix", table), playersByPrefixesPgSql(table), {pgArray(lows), pgArray(highs)});
        std::vector<ListRow> rows;
        for (int i = 0; i < r.rows(); ++i)
            rows.push_back({r.text(i, 0), r.text(i, 1), std::stoll(r.text(i, 2)), r.text(i, 3)});
        // Rows of all prefixes arrive together, so the order is set here instead of being left to
        // the query.
        orderAsWorldList(rows);
        return rows;
    });
}

bool PostgresStore::healthy() {
    try {
        // Uses the pool like any other read, so a dropped connection is re-opened and tried again
        // before the database is reported as failing.
        return withConnection(pool_, Retry::OnceIfDropped, [](PgConnection& c) { return c.run("health", "SELECT 1", {}).rows() == 1; });
    } catch (const std::runtime_error& e) {
        throttledLog().write(spdlog::level::err, "health_check_failed",
                             fmt::format("event=health_check_failed engine=postgresql error={}", logValue(e.what())));
        return false;
    }
}

}  // namespace scoreserver
