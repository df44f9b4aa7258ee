#pragma once
// One owner's side of the shared score posts (the leaderboard page, the rival
// loader, the rooms dialog's ranking): its statusPost flag, set once a post it
// asked for was stored, and the ticket of that request.
#include <cstdint>
#include <limits>
#include <string_view>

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
    // The re-check gate of a page: true once the post is stored; until then
    // `owner` runs `operation` (the gate itself) again in a second, one wait at
    // a time however often the gate is started.
    bool Ready(engine::Component& owner, std::string_view operation) {
        owner.cancelInvoke(operation);
        if (Check(owner.world())) return true;
        owner.invoke(operation, 1.0f);
        return false;
    }
    void Clear() {
        statusPost = false;
        ticket_ = kNone;
    }

private:
    static constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
    uint64_t ticket_ = kNone;
};
