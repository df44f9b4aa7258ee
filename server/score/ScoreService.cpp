/*
 * Answers the game's requests: each method parses the form, checks it, and returns a Reply whose
 * problem text is set when the request was refused. Posts go through checkPost and the install-key
 * check before they are handed to the intake. Lists are read from the store through a cache of
 * finished texts, while goals depend only on the day and the catalogue. Store failures while
 * posting or listing become a 503 here and do not reach the HTTP layer as exceptions.
 */
#include "ScoreService.h"

#include <fmt/format.h>

#include <algorithm>

#include "ServerLog.h"
#include "Utf8.h"

namespace scoreserver {

namespace {
constexpr int64_t kSecondsPerDay = 86'400;

Reply text(std::string body) { return {200, std::move(body)}; }

// Stored text is cleaned on the way in; this keeps a row whole and its text
// valid even for a row someone edited in the database by hand.
void appendField(std::string& out, std::string_view field) {
    // A stray ";" or line break in a name would shift the fields or split the row for the reader
    // of the list, so these bytes are dropped, not escaped.
    for (char c : withoutBrokenUtf8(field))
        if (c != ';' && c != '\n' && c != '\r') out += c;
}
}  // namespace

// The body is the same "Error" for every refusal; the reason travels in the last field, for the
// log.
Reply refused(std::string problem, int status) { return {status, "Error", "text/plain; charset=utf-8", std::move(problem)}; }

// An empty list is the word "null", not an empty body. Rows have the form name;avatar;value, with
// ;tag added when `tags` is given: two rows give "Ann;Null;50", a line break and "Bo;Null;40",
// with no break at the end.
std::string formatList(const std::vector<ListRow>& rows, const PlayerTags* tags) {
    if (rows.empty()) return "null";
    std::string out;
    for (const ListRow& r : rows) {
        // Works even if the first name is empty, as each row leaves at least its ";" in `out`.
        if (!out.empty()) out += '\n';
        appendField(out, r.name);
        out += ';';
        appendField(out, r.avatar);
        fmt::format_to(std::back_inserter(out), ";{}", r.value);
        if (tags) out += ';' + tags->tagOf(r.idHash);
    }
    return out;
}

// The id hasher and the player tags are built from the same idHashKey, so changing that key
// changes both. Store and intake are kept by reference and must outlive the service.
ScoreService::ScoreService(ScoreStore& store, PostIntake& posts, GoalCatalogue goals, std::string remoteSettings,
                           const ServiceConfig& config, Clock clock)
    : store_(store),
      posts_(posts),
      goals_(std::move(goals)),
      remoteSettings_(std::move(remoteSettings)),
      config_(config),
      hasher_(config.idHashKey),
      tags_(config.idHashKey),
      clock_(std::move(clock)),
      lists_(config.listCacheAge),
      keys_([this](const ScoreTable& table, const std::string& idHash) { return store_.installKey(table, idHash); },
            [this] { posts_.settledGeneration(); }) {}

// The steps run from cheap to costly, and the key check needs the hashed id that checkPost
// produces. A key that is not admitted gives 403; a failed lookup or a post the intake did not
// take gives 503.
Reply ScoreService::post(std::string_view body, std::string_view client) {
    auto form = FormBody::parse(body, config_.maxFieldBytes);
    if (!form) return refused("malformed form body");
    PostCheck check = checkPost(*form, config_.post, hasher_, clock_());
    if (!check.post) return refused(check.problem);
    std::string problem;
    try {
        problem = keys_.admit(*check.post->table, check.post->post);
    } catch (const std::exception& e) {
        return refused(fmt::format("the database did not answer: {}", e.what()), 503);
    }
    if (!problem.empty()) return refused(std::move(problem), 403);
    // "Done" is sent only after submit reports success. The post is moved from here, so it must
    // not be read afterwards.
    if (!posts_.submit(*check.post->table, std::move(check.post->post), client))
        return refused("the post was not stored", 503);
    return text("Done");
}

Reply ScoreService::list(ListKind kind, std::string_view body, std::string_view client) {
    auto form = FormBody::parse(body, config_.maxFieldBytes);
    if (!form) return refused("malformed form body");
    ListQuery q;
    q.table = findScoreTable(form->find("table").value_or(""));
    if (!q.table) return refused("table is not a known table");
    if (auto limit = form->find("limit")) {
        std::optional<int64_t> n = parseCount(*limit);
        if (!n) return refused("limit is not a whole number");
        // Clamped while still 64 bits wide: parseCount allows 18 digits, which would not fit an
        // int. A limit of 0 becomes 1, a huge one kMaxLimit.
        q.limit = static_cast<int>(std::clamp<int64_t>(*n, 1, kMaxLimit));
    }
    q.ranking = kind == ListKind::Multiplayer ? Ranking::Multiplayer : Ranking::Score;
    if (kind == ListKind::Country) {
        std::string_view country = form->find("country").value_or("");
        // A missing country arrives as empty text and is refused; only the word "Null" asks for
        // the world list.
        if (!acceptableCountry(country)) return refused("country is neither Null nor two upper-case letters");
        if (country != "Null") q.country = std::string(country);  // "Null": a player without a country sees the world
    }
    // Asked for by the game's pages, to name the players they may keep as friends.
    const std::optional<std::string_view> tagged = form->find("tags");
    if (tagged && *tagged != "1") return refused("tags is not 1");
    // Everything that changes the text must be part of this key, or one request would get
    // another's list. For FR with limit 50 and tags it ends in "|FR|50|tags". The client is left
    // out and enters only through settledFor.
    std::string key = fmt::format("{}|{}|{}|{}|{}", q.table->key, static_cast<int>(kind), q.country.value_or(""), q.limit,
                                  tagged ? "tags" : "");
    try {
        return text(lists_.get(key, posts_.settledFor(client),
                               [&] { return formatList(store_.topList(q), tagged ? &tags_ : nullptr); }));
    } catch (const std::exception& e) {
        return refused(fmt::format("the database did not answer: {}", e.what()), 503);
    }
}

Reply ScoreService::goal(std::string_view body, std::string_view table, bool mission) {
    auto form = FormBody::parse(body, config_.maxFieldBytes);
    if (!form) return refused("malformed form body");
    // A missing table compares unequal as well, so it is refused like a wrong one.
    if (form->find("table") != table) return refused("table is not " + std::string(table));
    // Whole days by integer division: a clock of 200,000 seconds is day 2, and an offset of 1
    // makes it day 3. The same day always asks the catalogue for the same goal.
    int64_t day = clock_() / kSecondsPerDay + config_.goalDayOffset;
    return text(mission ? goals_.missionFor(day) : goals_.challengeFor(day));
}

Reply ScoreService::missions(std::string_view body) { return goal(body, "MissionsTovik", true); }
Reply ScoreService::challenges(std::string_view body) { return goal(body, "ChallengeTovik", false); }

Reply ScoreService::remoteSettings() const { return {200, remoteSettings_, "application/json"}; }

// The problem is set only on failure, so a healthy answer leaves no refusal line in the log.
Reply ScoreService::health() {
    bool ok = store_.healthy();
    return {ok ? 200 : 503,
            fmt::format(R"({{"status":"{}","database":"{}"}})", ok ? "ok" : "unavailable", store_.engineName()),
            "application/json", ok ? "" : "the database does not answer"};
}

}  // namespace scoreserver
