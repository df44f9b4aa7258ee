#pragma once
// The game's score posts, one at a time for the whole process. Any part that
// wants the server to know the current best score and race results asks for a
// post and later checks whether a post built after its request was confirmed.
// Requests made while a post is on the way are served by one more post after
// it. A post that does not get through is tried again, a little later each
// time, until one does: a score made offline reaches the server once it is
// back. Sits on a kept object, so it outlives pages and scene loads.
#include <cstdint>
#include <string>

#include "online/OnlineTuning.h"
#include "online/PostScore.h"
#include "online/RequestLoop.h"
#include "platform/scene/Component.h"

namespace engine {
class World;
}

// Waits between tries of a post that did not get through.
struct PostRetry {
    float firstSeconds = LoadedOnlineTuning().postRetryFirstSeconds;
    float maxSeconds = LoadedOnlineTuning().postRetryMaxSeconds;
};

class ScorePosts : public engine::ComponentOf<ScorePosts> {
public:
    static constexpr const char* kObjectName = "ScorePosts";

    std::string_view typeName() const override { return "ScorePosts"; }
    void onStart() override;

    // The process's post queue (made on first use, on a kept object).
    static ScorePosts& Of(engine::World& world);

    // Asks for a post of the state as it is from now on; the ticket tells Confirmed which post counts.
    uint64_t Submit();
    // A post built at or after `ticket` was stored by the server.
    bool Confirmed(uint64_t ticket) const { return ticket <= confirmed_; }

    struct Counts {
        uint64_t requested = 0;  // tickets handed out
        uint64_t confirmed = 0;  // the newest ticket a confirmed post covered
        int sent = 0;            // posts confirmed
        int failed = 0;          // posts that did not get through (each retried)
        bool inFlight = false;
        bool waiting = false;    // a post is owed and waits for its turn or its retry
        std::string lastOutcome; // "", "confirmed", "refused", "unreachable"
    };
    Counts counts() const;

    RequestTiming timing;
    PostRetry retry;

private:
    engine::Routine Run();

    uint64_t requested_ = 0;
    uint64_t confirmed_ = 0;
    int sent_ = 0;
    int failed_ = 0;
    bool inFlight_ = false;
    std::string lastOutcome_;
};

// What a multiplayer race ended with, for the results the next post carries.
enum class RaceResult { Win, Lose, Fail };

// Counts the result (winNow, loseNow or failNow) and asks for a post carrying it.
void PostRaceResult(engine::World& world, RaceResult result);
