// The requests about one player: the player's own ranks and the friends list.
#include <fmt/format.h>

#include "ScoreService.h"

namespace scoreserver {

namespace {
// A request's player, when it names one: an empty or "Null" id names none and is refused.
std::optional<std::string_view> idUserOf(const FormBody& form, bool& bad) {
    std::optional<std::string_view> id = form.find("idUser");
    bad = id && (id->empty() || *id == "Null");
    return bad ? std::nullopt : id;
}
}  // namespace

Reply ScoreService::rank(std::string_view body, std::string_view client) {
    auto form = FormBody::parse(body, config_.maxFieldBytes);
    if (!form) return refused("malformed form body");
    const ScoreTable* table = findScoreTable(form->find("table").value_or(""));
    if (!table) return refused("table is not a known table");
    bool bad = false;
    std::optional<std::string_view> id = idUserOf(*form, bad);
    if (!id) return refused("idUser is empty");
    const std::string idHash = hasher_.hash(*id);
    try {
        posts_.settledFor(client);  // the player's post just before counts
        std::optional<PlayerStanding> s = store_.standing(*table, idHash);
        if (!s) return {200, "null"};
        return {200, fmt::format("{};{};{};{};{};{}", s->worldRank, s->countryRank, s->multiplayerRank, tags_.tagOf(idHash),
                                 s->score, s->win)};
    } catch (const std::exception& e) {
        return refused(fmt::format("the database did not answer: {}", e.what()), 503);
    }
}

Reply ScoreService::friends(std::string_view body, std::string_view client) {
    auto form = FormBody::parse(body, config_.maxFieldBytes);
    if (!form) return refused("malformed form body");
    const ScoreTable* table = findScoreTable(form->find("table").value_or(""));
    if (!table) return refused("table is not a known table");
    bool bad = false;
    std::optional<std::string_view> id = idUserOf(*form, bad);
    if (bad) return refused("idUser is empty");
    std::vector<std::string> prefixes;
    if (id) prefixes.push_back(hasher_.hash(*id).substr(0, PlayerTags::kTagChars));
    for (int n = 1; n <= kMaxFriends; ++n) {
        std::optional<std::string_view> tag = form->find(fmt::format("friend{}", n));
        if (!tag) continue;
        std::optional<std::string> prefix = tags_.idHashPrefix(*tag);
        if (!prefix) return refused(fmt::format("friend{} is not a player tag", n));
        prefixes.push_back(std::move(*prefix));
    }
    // Nothing is left out unseen: a 31st friend, say, is refused, not dropped.
    if (prefixes.size() != form->size() - 1) return refused("a field is neither idUser nor friend1 to friend30");
    try {
        posts_.settledFor(client);
        return {200, formatList(store_.playersByPrefix(*table, prefixes), &tags_)};
    } catch (const std::exception& e) {
        return refused(fmt::format("the database did not answer: {}", e.what()), 503);
    }
}

}  // namespace scoreserver
