#pragma once
// The SQL texts both engines run, written once. Only the fixed table names of
// scoreTables() are put into the text; every value is a numbered parameter.
#include <string>
#include <vector>

#include "ScoreStore.h"

namespace scoreserver {

enum class SqlDialect { Sqlite, Postgres };

// Table and indexes, each statement ending in ";".
std::string createPlayersSql(const ScoreTable& table, SqlDialect d);

// SQLite, one player at a time. Parameters everywhere: 1 id hash, 2 name,
// 3 avatar, 4 country, 5 score, 6 win, 7 lose, 8 fail, 9 time, 10 install
// key, 11 post counter. A registered install key is never replaced.
// Columns score, country, win, lose, fail of the player.
std::string selectPlayerSql(const ScoreTable& table);
std::string insertPlayerSql(const ScoreTable& table);
// Sets the values given; score and country only when `ranked`, the results
// only when `results`. An index is rewritten only for columns the statement
// sets, and most posts change neither the best score nor the results.
std::string updatePlayerSql(const ScoreTable& table, bool ranked, bool results);

// PostgreSQL: every post of a batch in one statement. Parameters are arrays
// (see pgArray) in the order above, then the cap of the totals. The batch must
// hold each player once; score and results are combined as stored.
std::string upsertPlayersPgSql(const ScoreTable& table);

// Columns install_key, post_counter of the player (parameter: the id hash).
std::string installKeySql(const ScoreTable& table, SqlDialect d);
// Adds those columns to a table of an earlier schema.
std::string addInstallKeySql(const ScoreTable& table, SqlDialect d);

// A PostgreSQL array literal of texts: {"a","b\"c"}.
std::string pgArray(const std::vector<std::string>& values);

// Columns name, avatar, value, id_hash. Parameters: the country first when
// `byCountry`, then the limit.
std::string topListSql(const ScoreTable& table, Ranking ranking, bool byCountry, SqlDialect d);

}  // namespace scoreserver
