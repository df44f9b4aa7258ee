#pragma once
// The score post: the player's best score and the multiplayer results counted
// since the last confirmed post. Owners (the leaderboard page, the rival loader,
// the rooms dialog) start it as a routine and read their statusPost flag.
#include <string>

#include "online/PostProof.h"
#include "online/RequestLoop.h"
#include "online/ResultCounters.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Routine.h"

struct ScorePostInput {
    std::string idUser;        // the device identifier; "Null" sends nothing
    std::string fbName;
    std::string fbLinkAvatar;  // "" goes out as "Null"
    float totalScore = 0;
    std::string codeCountry;   // the saved country code; "" goes out as "Null"
    std::optional<PostSigner> signer;  // without one the post carries no proof, as an old client's
};

// The nine fields, in the order the server expects them, then the proof when there is a signer.
engine::FormFields ScorePostFields(const ScorePostInput& input, const ResultSnapshot& results);

// How a post ended: stored, answered with something else (trying the same post
// again would get the same answer), or the server was not reached (no
// connection, a server error, too many requests), which is worth another try.
enum class PostOutcome { Confirmed, Refused, Unreachable };

// Sets statusPost when the server answers exactly "Done" (or when there is no
// device identifier to post for), clears it otherwise. The results it sends are
// settled when the reply arrives, even if the owner is gone by then, so
// `counters` must live as long as the HTTP client.
engine::Routine PostScore(engine::HttpClient& client, std::string linkPost, ScorePostInput input,
                          ResultCounters& counters, bool& statusPost, RequestTiming timing = {},
                          PostOutcome* outcome = nullptr);
