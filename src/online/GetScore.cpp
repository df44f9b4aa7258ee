/*
 * Builds the form fields of a top-list request and runs it. The world, country and multiplayer
 * entry points differ in address, fields, value reading and log label, and all three end in
 * GetScoreList. That coroutine waits for the reply text, parses it and passes the list to the
 * builder.
 */
#include "online/GetScore.h"

#include "platform/core/Log.h"

namespace {
constexpr const char* kLimit = "30";
}  // namespace

engine::FormFields ScoreListFields() { return {{"table", kScoreTable}, {"limit", kLimit}}; }

engine::FormFields ScoreCountryFields(const std::string& codeCountry) {
    // An empty code goes out as the text "Null", so the country field is present either way: ""
    // gives country=Null and "US" gives country=US.
    return {{"table", kScoreTable}, {"limit", kLimit}, {"country", codeCountry.empty() ? "Null" : codeCountry}};
}

engine::FormFields WithTags(engine::FormFields fields) {
    fields.push_back({"tags", "1"});
    return fields;
}

// The strings, fields and builder are taken by value so that the coroutine frame owns them across
// the wait. The client is only a reference and must outlive the routine.
engine::Routine GetScoreList(engine::HttpClient& client, std::string url, engine::FormFields fields, RequestTiming timing,
                             ScoreValue value, ScoreListBuilder build, std::string what) {
    std::string reply;
    co_await RequestText(client, std::move(url), std::move(fields), timing, reply, what);
    ScoreList list = ParseScoreList(reply, value);
    if (list.status == ScoreList::Status::Stopped)
        engine::logWarn("{}: row {} is malformed; the rows stop there", what, list.stoppedAt);
    // Calling an empty std::function throws, so the test lets a caller pass no builder.
    if (build) build(list);
}

namespace {
engine::FormFields tagged(engine::FormFields fields, bool tags) { return tags ? WithTags(std::move(fields)) : fields; }
}  // namespace

engine::Routine GetScore(engine::HttpClient& client, std::string linkGet, ScoreListBuilder build, RequestTiming timing,
                         bool tags) {
    return GetScoreList(client, std::move(linkGet), tagged(ScoreListFields(), tags), timing, ScoreValue::AsIs,
                        std::move(build), "world list");
}

engine::Routine GetScoreCountry(engine::HttpClient& client, std::string linkGetCountry, std::string codeCountry,
                                ScoreListBuilder build, ScoreValue value, RequestTiming timing, bool tags) {
    return GetScoreList(client, std::move(linkGetCountry), tagged(ScoreCountryFields(codeCountry), tags), timing, value,
                        std::move(build), "country list");
}

engine::Routine GetDataMultiplayer(engine::HttpClient& client, std::string linkGetDataMultiplayer,
                                   ScoreListBuilder build, RequestTiming timing, bool tags) {
    return GetScoreList(client, std::move(linkGetDataMultiplayer), tagged(ScoreListFields(), tags), timing,
                        ScoreValue::AsIs, std::move(build), "multiplayer list");
}
