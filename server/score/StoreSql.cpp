#include "StoreSql.h"

#include <fmt/format.h>

namespace scoreserver {

namespace {
std::string param(SqlDialect d, int n) { return fmt::format("{}{}", d == SqlDialect::Sqlite ? '?' : '$', n); }
const char* greatest(SqlDialect d) { return d == SqlDialect::Sqlite ? "MAX" : "GREATEST"; }
const char* least(SqlDialect d) { return d == SqlDialect::Sqlite ? "MIN" : "LEAST"; }
}  // namespace

std::string createPlayersSql(const ScoreTable& table, SqlDialect d) {
    const char* integer = d == SqlDialect::Sqlite ? "INTEGER" : "BIGINT";
    // SQLite: the player key is the table's own key, one tree fewer to write per post.
    return fmt::format(
        "CREATE TABLE IF NOT EXISTS {0} ("
        "id_hash TEXT PRIMARY KEY, name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT NULL, "
        "score {1} NOT NULL, win {1} NOT NULL, lose {1} NOT NULL, fail {1} NOT NULL, updated {1} NOT NULL){2};"
        "CREATE INDEX IF NOT EXISTS {0}_by_score ON {0} (score DESC, id_hash);"
        "CREATE INDEX IF NOT EXISTS {0}_by_country ON {0} (country, score DESC, id_hash);"
        "CREATE INDEX IF NOT EXISTS {0}_by_wins ON {0} (win DESC, (lose + fail), id_hash);",
        table.name, integer, d == SqlDialect::Sqlite ? " WITHOUT ROWID" : "");
}

namespace {
// What a post does to a player already there; `cap` is the parameter of the totals' cap.
std::string onConflict(const ScoreTable& table, SqlDialect d, const std::string& cap) {
    return fmt::format(
        " ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
        "country = excluded.country, score = {1}({0}.score, excluded.score), "
        "win = {2}({0}.win + excluded.win, {3}), lose = {2}({0}.lose + excluded.lose, {3}), "
        "fail = {2}({0}.fail + excluded.fail, {3}), updated = excluded.updated",
        table.name, greatest(d), least(d), cap);
}

constexpr const char* kColumns = "(id_hash, name, avatar, country, score, win, lose, fail, updated)";
}  // namespace

std::string upsertPlayerSql(const ScoreTable& table, SqlDialect d) {
    auto p = [d](int n) { return param(d, n); };
    return fmt::format("INSERT INTO {} {} VALUES ({}, {}, {}, {}, {}, {}, {}, {}, {})", table.name, kColumns, p(1),
                       p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)) +
           onConflict(table, d, p(10));
}

std::string upsertPlayersPgSql(const ScoreTable& table) {
    return fmt::format("INSERT INTO {} {} SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::text[], "
                       "$5::bigint[], $6::bigint[], $7::bigint[], $8::bigint[], $9::bigint[])",
                       table.name, kColumns) +
           onConflict(table, SqlDialect::Postgres, "$10");
}

std::string pgArray(const std::vector<std::string>& values) {
    std::string out = "{";
    for (const std::string& v : values) {
        if (out.size() > 1) out += ',';
        out += '"';
        for (char c : v) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
}

std::string topListSql(const ScoreTable& table, Ranking ranking, bool byCountry, SqlDialect d) {
    if (ranking == Ranking::Multiplayer)
        return fmt::format(
            "SELECT name, avatar, win FROM {0} WHERE win + lose + fail > 0 "
            "ORDER BY win DESC, (lose + fail) ASC, id_hash LIMIT {1}",
            table.name, param(d, 1));
    if (byCountry)
        return fmt::format(
            "SELECT name, avatar, score FROM {0} WHERE country = {1} ORDER BY score DESC, id_hash LIMIT {2}",
            table.name, param(d, 1), param(d, 2));
    return fmt::format("SELECT name, avatar, score FROM {0} ORDER BY score DESC, id_hash LIMIT {1}", table.name,
                       param(d, 1));
}

}  // namespace scoreserver
