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

std::string upsertPlayerSql(const ScoreTable& table, SqlDialect d) {
    auto p = [d](int n) { return param(d, n); };
    return fmt::format(
        "INSERT INTO {0} (id_hash, name, avatar, country, score, win, lose, fail, updated) "
        "VALUES ({1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}) "
        "ON CONFLICT (id_hash) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
        "country = excluded.country, score = {11}({0}.score, excluded.score), "
        "win = {12}({0}.win + excluded.win, {10}), lose = {12}({0}.lose + excluded.lose, {10}), "
        "fail = {12}({0}.fail + excluded.fail, {10}), updated = excluded.updated",
        table.name, p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9), p(10), greatest(d), least(d));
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
