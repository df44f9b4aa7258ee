#pragma once
// The SQL of a player's standing and of the friends lists, for both engines.
// Only the fixed table names of scoreTables() are put into the text; every
// value is a numbered parameter.
#include <string>
#include <utility>
#include <vector>

#include "StoreSql.h"

namespace scoreserver {

// Columns: the score, the wins, the world rank, the country rank (the world rank for a player
// without a country) and the multiplayer rank (0 before the first race), each
// counted in the order of the lists. Parameter: the id hash. Every count runs
// along an index, as far as the player's place in it.
std::string standingSql(const ScoreTable& table, SqlDialect d);

// SQLite: columns name, avatar, score, id_hash of the players whose id hash
// lies between the two parameters (the bounds of one prefix).
std::string playerByPrefixSql(const ScoreTable& table);
// PostgreSQL, every prefix in one statement: the parameters are the arrays of the lower and upper bounds.
std::string playersByPrefixesPgSql(const ScoreTable& table);

// Best score first, then by id hash, as the world list; each player once.
void orderAsWorldList(std::vector<ListRow>& rows);

// The lowest and highest id hash (64 hex digits) beginning with `prefix`.
std::pair<std::string, std::string> idHashBounds(const std::string& prefix);

}  // namespace scoreserver
