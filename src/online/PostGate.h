#pragma once
// One owner's side of the shared score posts (the leaderboard page, the rival
// loader, the rooms dialog's ranking): its statusPost flag, set once a post it
// asked for was stored, and the ticket of that request.
#include <cstdint>
#include <limits>

#include "online/ScorePosts.h"

struct PostGate {
    bool statusPost = false;

    // Asks for a post of the state as it is now.
    void Post(engine::World& world) { ticket_ = ScorePosts::Of(world).Submit(); }
    // Sets statusPost once the post asked for is stored; true when it is set.
    bool Check(engine::World& world) {
        if (!statusPost && ScorePosts::Of(world).Confirmed(ticket_)) statusPost = true;
        return statusPost;
    }
    void Clear() {
        statusPost = false;
        ticket_ = kNone;
    }

private:
    static constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
    uint64_t ticket_ = kNone;
};
