#pragma once
// The multiplayer results counted since the last confirmed post (winNow,
// loseNow, failNow). A post sends only what no other post in flight is already
// sending, and a confirmation subtracts exactly what it sent, so races counted
// while a post is on the way are kept, and parallel posts never send a result
// twice. The counters are borrowed: they live with the game state.
#include <cstdint>

struct ResultSnapshot {
    int32_t win = 0;
    int32_t lose = 0;
    int32_t fail = 0;
};

class ResultCounters {
public:
    ResultCounters(int32_t& winNow, int32_t& loseNow, int32_t& failNow)
        : winNow_(winNow), loseNow_(loseNow), failNow_(failNow) {}

    // The results not yet in flight; they count as in flight until Confirm or Release.
    ResultSnapshot Reserve();
    // The server stored them: take them off the counters.
    void Confirm(const ResultSnapshot& sent);
    // The post failed: they go out with the next post.
    void Release(const ResultSnapshot& sent);

    ResultSnapshot inFlight() const { return inFlight_; }

private:
    int32_t& winNow_;
    int32_t& loseNow_;
    int32_t& failNow_;
    ResultSnapshot inFlight_;
};
