/*
 * Asks the server for the player's standing and parses the one-line reply strictly: one bad field
 * rejects the whole reply. The callback runs after the request ends, with ranks or with nothing.
 */
#include "online/GetRank.h"

#include <charconv>
#include <vector>

#include "online/GetScore.h"
#include "online/ScoreList.h"
#include "platform/core/Log.h"

namespace {
std::optional<int64_t> place(std::string_view text) {
    if (!IsDecimalScore(text)) return std::nullopt;
    int64_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}
}  // namespace

std::optional<PlayerRanks> ParsePlayerRanks(std::string_view text) {
    std::vector<std::string_view> f;
    // Empty fields are kept, so a missing value or a trailing semicolon changes the result:
    // "1;2;3;" splits into four fields, the last one empty.
    for (size_t start = 0;;) {
        size_t semi = text.find(';', start);
        f.push_back(text.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    if (f.size() != 6) return std::nullopt;
    std::optional<int64_t> world = place(f[0]), country = place(f[1]), multiplayer = place(f[2]);
    if (!world || !country || !multiplayer || !IsPlayerTag(f[3]) || !IsDecimalScore(f[4]) || !IsDecimalScore(f[5]))
        return std::nullopt;
    // Places become numbers, while score and wins stay as the text received.
    return PlayerRanks{*world, *country, *multiplayer, std::string(f[3]), std::string(f[4]), std::string(f[5])};
}

engine::FormFields RankFields(const std::string& idUser) { return {{"table", kScoreTable}, {"idUser", idUser}}; }

engine::Routine GetRank(engine::HttpClient& client, std::string linkGetRank, std::string idUser,
                        std::function<void(std::optional<PlayerRanks>)> done, RequestTiming timing) {
    // The reply lives in this routine's frame, so it outlasts the wait while RequestText fills it.
    std::string reply;
    co_await RequestText(client, std::move(linkGetRank), RankFields(idUser), timing, reply, "rank request");
    std::optional<PlayerRanks> ranks = ParsePlayerRanks(reply);
    // An empty reply or "null" means there are no ranks to show and passes without a warning.
    if (!ranks && !reply.empty() && reply != "null") engine::logWarn("rank request: the reply does not read; no ranks shown");
    if (done) done(std::move(ranks));
}
