/*
 * Sends the score posts from one endless routine, so a queue has at most one in flight. Submit
 * only raises requested_, and the new number is the ticket. Run wakes when that number passes the
 * newest one served, posts the current state and, once the post is confirmed, lifts confirmed_ to
 * the ticket it covered. An unreachable server leaves the ticket unserved, so the loop posts again
 * after a wait.
 */
#include "online/ScorePosts.h"

#include <algorithm>
#include <limits>

#include "core/Modules.h"
#include "online/OnlineSetup.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void ScorePosts::onStart() { startRoutine(Run()); }

ScorePosts& ScorePosts::Of(engine::World& world) {
    engine::SceneObject* o = world.find(kObjectName);
    if (!o) {
        o = &world.createObject(kObjectName);
        o->setKeepOnSceneLoad(true);
    }
    if (auto* posts = o->getComponent<ScorePosts>()) return *posts;
    return o->addComponent<ScorePosts>();
}

uint64_t ScorePosts::Submit() { return ++requested_; }

ScorePosts::Counts ScorePosts::counts() const {
    return {requested_, confirmed_, sent_, failed_, inFlight_, !inFlight_ && requested_ > confirmed_, lastOutcome_};
}

engine::Routine ScorePosts::Run() {
    uint64_t served = 0;  // the newest ticket a finished post covered, confirmed or refused
    float backOff = 0;
    for (;;) {
        co_await engine::waitUntil([this, &served] { return requested_ > served; });
        // Read before the post is built. With tickets 4 and 5 open it covers 5; a ticket 6 handed
        // out during the post stays unserved and brings another one.
        const uint64_t covers = requested_;
        bool stored = false;
        PostOutcome outcome = PostOutcome::Unreachable;
        inFlight_ = true;
        co_await PostScore(OnlineClient(world()), Modules::linkPost, CurrentScorePost(), SharedResultCounters(), stored,
                           timing, &outcome);
        inFlight_ = false;
        if (outcome == PostOutcome::Confirmed) {
            confirmed_ = served = covers;
            ++sent_;
            backOff = 0;
            lastOutcome_ = "confirmed";
            continue;
        }
        ++failed_;
        if (outcome == PostOutcome::Refused) {
            // The same post would be refused again; the next request tries anew.
            served = covers;
            backOff = 0;
            lastOutcome_ = "refused";
            continue;
        }
        lastOutcome_ = "unreachable";
        // Doubles up to the maximum: a first wait of 5 and a maximum of 30 would give 5, 10, 20,
        // 30, 30.
        backOff = backOff <= 0 ? retry.firstSeconds : std::min(backOff * 2, retry.maxSeconds);
        engine::logInfo("score post not through; trying again in {} s", backOff);
        // A new request (a run ended, a page opened) tries at once.
        const double until = world().time().unscaledTime() + backOff;
        // Taken after the failure, so only requests made from here on cut the wait short, not
        // those made during the failed post.
        const uint64_t before = requested_;
        co_await engine::waitUntil(
            [this, until, before] { return requested_ > before || world().time().unscaledTime() >= until; });
    }
}

void PostRaceResult(engine::World& world, RaceResult result) {
    int& counter = result == RaceResult::Win ? Modules::winNow : result == RaceResult::Lose ? Modules::loseNow : Modules::failNow;
    // Stays at the largest int, as one more would overflow; the post is requested either way.
    if (counter < std::numeric_limits<int>::max()) ++counter;
    ScorePosts::Of(world).Submit();
}
