/*
 * Builds the statements that create, read and update the player tables in either SQL dialect. The
 * two engines merge a post differently: the SQLite texts store values the caller has already
 * combined, while the PostgreSQL upsert combines them itself. Column and parameter order is shared
 * between the texts and the code that binds and reads them, so both must change together.
 */
#include "StoreSql.h"

#include <fmt/format.h>

namespace scoreserver {

namespace {
std::string param(SqlDialect d, int n) { return fmt::format("{}{}", d == SqlDialect::Sqlite ? '?' : '$', n); }
}  // namespace

std::string createPlayersSql(const ScoreTable& table, SqlDialect d) {
    // The indexes below repeat the sort orders of topListSql, down to the expression (lose +
    // fail). If one side changes alone, the lists have to be sorted instead of read along an
    // index.
    const char* integer = d == SqlDialect::Sqlite ? "INTEGER" : "BIGINT";
    // SQLite: the player key is the table's own key, one tree fewer to write per post.
    return fmt::format(
        "CREATE TABLE IF NOT EXISTS {0} ("
        "id_hash TEXT PRIMARY KEY, name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT NULL, "
        "score {1} NOT NULL, win {1} NOT NULL, lose {1} NOT NULL, fail {1} NOT NULL, updated {1} NOT NULL, "
        "install_key TEXT NOT NULL DEFAULT '', post_counter {1} NOT NULL DEFAULT 0){2};"
        "CREATE INDEX IF NOT EXISTS {0}_by_score ON {0} (score DESC, id_hash);"
        "CREATE INDEX IF NOT EXISTS {0}_by_country ON {0} (country, score DESC, id_hash);"
        "CREATE INDEX IF NOT EXISTS {0}_by_wins ON {0} (win DESC, (lose + fail), id_hash);",
        table.name, integer, d == SqlDialect::Sqlite ? " WITHOUT ROWID" : "");
}

namespace {
// The same order as the values ?1 to ?11 of the insert and the arrays $1 to $11 of the upsert.
constexpr const char* kColumns =
    "(id_hash, name, avatar, country, score, win, lose, fail, updated, install_key, post_counter)";
// A registered key stays; the counter only rises.
constexpr const char* kKeepKey = "install_key = CASE WHEN install_key = '' THEN ?10 ELSE install_key END, "
                                 "post_counter = MAX(post_counter, ?11)";
}  // namespace

std::string selectPlayerSql(const ScoreTable& table) {
    // writePosts reads these columns by position.
    return fmt::format("SELECT score, country, win, lose, fail FROM {} WHERE id_hash = ?1", table.name);
}

std::string insertPlayerSql(const ScoreTable& table) {
    return fmt::format("INSERT INTO {} {} VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)", table.name, kColumns);
}

std::string updatePlayerSql(const ScoreTable& table, bool ranked, bool results) {
    // Scores and totals are set, not added, so they must arrive already merged. The key and
    // counter rules are in every variant: a stored counter of 8 stays 8 when a post brings 5.
    return fmt::format("UPDATE {} SET name = ?2, avatar = ?3, updated = ?9, {}{}{} WHERE id_hash = ?1", table.name, kKeepKey,
                       ranked ? ", country = ?4, score = ?5" : "", results ? ", win = ?6, lose = ?7, fail = ?8" : "");
}

std::string upsertPlayersPgSql(const ScoreTable& table) {
    // Here {0} names the stored row and excluded the incoming one: 10 stored wins and 2 posted
    // give 12, or $12 if that is lower. PostgreSQL rejects the statement if it would update one
    // row twice, hence one entry per player.
    return fmt::format(
        "INSERT INTO {0} {1} SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::text[], "
        "$5::bigint[], $6::bigint[], $7::bigint[], $8::bigint[], $9::bigint[], $10::text[], $11::bigint[]) "
        "ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
        "country = excluded.country, score = GREATEST({0}.score, excluded.score), "
        "win = LEAST({0}.win + excluded.win, $12), lose = LEAST({0}.lose + excluded.lose, $12), "
        "fail = LEAST({0}.fail + excluded.fail, $12), updated = excluded.updated, "
        "install_key = CASE WHEN {0}.install_key = '' THEN excluded.install_key ELSE {0}.install_key END, "
        "post_counter = GREATEST({0}.post_counter, excluded.post_counter)",
        table.name, kColumns);
}

std::string installKeySql(const ScoreTable& table, SqlDialect d) {
    return fmt::format("SELECT install_key, post_counter FROM {} WHERE id_hash = {}", table.name, param(d, 1));
}

std::string addInstallKeySql(const ScoreTable& table, SqlDialect d) {
    // SQLite has no such clause, so its caller must first check that the columns are missing. The
    // defaults fill the rows that already exist, which NOT NULL requires.
    const char* ifMissing = d == SqlDialect::Postgres ? "IF NOT EXISTS " : "";
    return fmt::format(
        "ALTER TABLE {0} ADD COLUMN {1}install_key TEXT NOT NULL DEFAULT '';"
        "ALTER TABLE {0} ADD COLUMN {1}post_counter {2} NOT NULL DEFAULT 0;",
        table.name, ifMissing, d == SqlDialect::Sqlite ? "INTEGER" : "BIGINT");
}

std::string pgArray(const std::vector<std::string>& values) {
    std::string out = "{";
    for (const std::string& v : values) {
        // Anything beyond the opening brace means an element is already there. An empty list gives
        // "{}".
        if (out.size() > 1) out += ',';
        out += '"';
        for (char c : v) {
            // Inside quotes only these two characters need a backslash. The quotes make commas,
            // braces, empty texts and the word NULL plain data.
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
}

std::string topListSql(const ScoreTable& table, Ranking ranking, bool byCountry, SqlDialect d) {
    // Tested first, so byCountry has no effect on this ranking. Players without a race are left
    // out.
    if (ranking == Ranking::Multiplayer)
        return fmt::format(
            "SELECT name, avatar, win, id_hash FROM {0} WHERE win + lose + fail > 0 "
            "ORDER BY win DESC, (lose + fail) ASC, id_hash LIMIT {1}",
            table.name, param(d, 1));
    if (byCountry)
        return fmt::format(
            "SELECT name, avatar, score, id_hash FROM {0} WHERE country = {1} ORDER BY score DESC, id_hash LIMIT {2}",
            table.name, param(d, 1), param(d, 2));
    return fmt::format("SELECT name, avatar, score, id_hash FROM {0} ORDER BY score DESC, id_hash LIMIT {1}", table.name,
                       param(d, 1));
}

}  // namespace scoreserver
