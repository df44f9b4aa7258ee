/*
 * Builds the queries that rank one player and find players by the start of their id hash, and
 * orders the rows found. A rank is the number of players ahead plus one, so the counting
 * conditions here must follow the same order as the lists of topListSql.
 */
#include "StandingSql.h"

#include <fmt/format.h>

#include <algorithm>

namespace scoreserver {

namespace {
constexpr size_t kIdHashChars = 64;

// Players ahead of p in the score order: a higher score, or the same and a lower id hash.
std::string aheadByScore(const ScoreTable& t, const char* sameCountry) {
    // Two counts are added instead of joining the conditions with OR, so that each can be one
    // range of an index. With scores 900, 700 and 700, the 700 with the higher hash has 1 + 1
    // players ahead and ranks third.
    return fmt::format("(SELECT COUNT(*) FROM {0} q WHERE q.score > p.score{1}) + "
                       "(SELECT COUNT(*) FROM {0} q WHERE q.score = p.score AND q.id_hash < p.id_hash{1})",
                       t.name, sameCountry);
}

// Players ahead of p in the multiplayer order: more wins, then fewer losses and fails, then a lower id hash.
std::string aheadByWins(const ScoreTable& t) {
    // Players without a race have no losses, so the second count would place them ahead of a
    // player with 0 wins and 2 losses if it did not leave them out.
    return fmt::format(
        "(SELECT COUNT(*) FROM {0} q WHERE q.win > p.win) + "
        "(SELECT COUNT(*) FROM {0} q WHERE q.win = p.win AND (q.lose + q.fail) < (p.lose + p.fail) "
        "AND q.win + q.lose + q.fail > 0) + "
        "(SELECT COUNT(*) FROM {0} q WHERE q.win = p.win AND (q.lose + q.fail) = (p.lose + p.fail) "
        "AND q.id_hash < p.id_hash)",
        t.name);
}
}  // namespace

std::string standingSql(const ScoreTable& table, SqlDialect d) {
    const char* param = d == SqlDialect::Sqlite ? "?1" : "$1";
    return fmt::format(
        "SELECT p.score, p.win, {1} + 1, "
        "CASE WHEN p.country = 'Null' THEN {1} + 1 ELSE {2} + 1 END, "
        "CASE WHEN p.win + p.lose + p.fail = 0 THEN 0 ELSE {3} + 1 END "
        "FROM {0} p WHERE p.id_hash = {4}",
        table.name, aheadByScore(table, ""), aheadByScore(table, " AND q.country = p.country"), aheadByWins(table),
        param);
}

std::string playerByPrefixSql(const ScoreTable& table) {
    return fmt::format("SELECT name, avatar, score, id_hash FROM {} WHERE id_hash BETWEEN ?1 AND ?2", table.name);
}

std::string playersByPrefixesPgSql(const ScoreTable& table) {
    return fmt::format(
        "SELECT t.name, t.avatar, t.score, t.id_hash FROM unnest($1::text[], $2::text[]) AS b(low, high) "
        "JOIN {} t ON t.id_hash BETWEEN b.low AND b.high",
        table.name);
}

void orderAsWorldList(std::vector<ListRow>& rows) {
    // Ties fall back to the id hash, which also puts equal rows of one player side by side, where
    // std::unique can drop them.
    std::sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return a.value != b.value ? a.value > b.value : a.idHash < b.idHash;
    });
    rows.erase(std::unique(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) { return a.idHash == b.idHash; }),
               rows.end());
}

std::pair<std::string, std::string> idHashBounds(const std::string& prefix) {
    // "ab" is filled up with 62 digits on either side. A prefix of 64 or more characters gets
    // none, which also keeps the unsigned subtraction from wrapping.
    const size_t rest = prefix.size() < kIdHashChars ? kIdHashChars - prefix.size() : 0;
    return {prefix + std::string(rest, '0'), prefix + std::string(rest, 'f')};
}

}  // namespace scoreserver
