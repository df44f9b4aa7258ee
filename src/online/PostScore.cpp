/*
 * Builds the score form, sends it as a routine and sorts the reply into a PostOutcome. The
 * multiplayer results are reserved before sending, then confirmed or released by the reply's
 * callback, which works apart from the routine.
 */
#include "online/PostScore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/core/Log.h"

namespace {
constexpr const char* kTable = "useQuindle";

// Nearest integer, halves to the even neighbour.
std::string roundedScore(float score) {
    double r = std::nearbyint(static_cast<double>(score));
    // Must come before the clamp, which lets a NaN through; casting that to an integer is
    // undefined.
    if (!std::isfinite(r)) r = 0;
    r = std::clamp(r, -9.0e18, 9.0e18);  // inside int64_t
    return std::to_string(static_cast<int64_t>(r));
}

std::string orNull(const std::string& v) { return v.empty() ? "Null" : v; }

PostOutcome outcomeOf(const engine::HttpRequest& request) {
    std::string reply = ReplyText(request, "score post");
    if (reply == "Done") return PostOutcome::Confirmed;
    if (!request.failed() && !reply.empty())
        engine::logWarn("score post not confirmed: the server answered '{}'", reply.substr(0, 40));
    const long status = request.status();
    // A 429 or 503 counts as unreachable and worth another try; a 200 with any text but "Done" is
    // refused.
    if (request.failed() || status == 429 || status >= 500) return PostOutcome::Unreachable;
    return PostOutcome::Refused;
}
}  // namespace

engine::FormFields ScorePostFields(const ScorePostInput& input, const ResultSnapshot& results) {
    engine::FormFields fields = {{"table", kTable},
            {"idUser", input.idUser},
            {"name", input.fbName},
            {"avatar", orNull(input.fbLinkAvatar)},
            {"score", roundedScore(input.totalScore)},
            {"country", orNull(input.codeCountry)},
            {"win", std::to_string(results.win)},
            {"lose", std::to_string(results.lose)},
            {"fail", std::to_string(results.fail)}};
    // Added last, because the proof signs the values already in the form.
    if (input.signer) AddPostProof(fields, *input.signer);
    return fields;
}

engine::Routine PostScore(engine::HttpClient& client, std::string linkPost, ScorePostInput input,
                          ResultCounters& counters, bool& statusPost, RequestTiming timing, PostOutcome* outcome) {
    if (input.idUser == "Null") {
        statusPost = true;
        if (outcome) *outcome = PostOutcome::Confirmed;
        co_return;
    }
    // Each reservation is paired with one Confirm or Release in the callback below.
    ResultSnapshot sent = counters.Reserve();
    auto request = client.postForm(std::move(linkPost), ScorePostFields(input, sent));
    // Shared with the callback, which may run after this routine's frame is gone.
    auto result = std::make_shared<std::optional<PostOutcome>>();
    request->onDone([&counters, sent, result](const engine::HttpRequest& r) {
        *result = outcomeOf(r);
        if (**result == PostOutcome::Confirmed)
            counters.Confirm(sent);
        else
            counters.Release(sent);
    });
    co_await RequestLoop(request, timing);
    // Still empty if the loop ended before a reply was handled, which counts as unreachable.
    const PostOutcome ended = result->value_or(PostOutcome::Unreachable);
    statusPost = ended == PostOutcome::Confirmed;
    if (outcome) *outcome = ended;
}
