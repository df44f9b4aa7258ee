#pragma once
// Where the service hands score posts: either stored before they are
// confirmed (PostQueue) or logged first and stored in large batches behind
// (LoggedPosts). Thread-safe.
#include <cstdint>
#include <memory>
#include <string_view>

#include "ScoreStore.h"

namespace scoreserver {

class PostIntake {
public:
    virtual ~PostIntake() = default;
    // True once the post survives a crash of the server; false when it was not
    // taken. `client`: the address it came from.
    virtual bool submit(const ScoreTable& table, PlayerPost post, std::string_view client) = 0;
    // Returns once every post confirmed before the call can be read from the
    // store: a number that changes whenever stored posts changed.
    virtual uint64_t settledGeneration() = 0;
    // The same for the posts confirmed to `client` only: a player's list waits
    // for the player's own posts, never for everyone's.
    virtual uint64_t settledFor(std::string_view client) = 0;
    // Stores what was taken and refuses new posts.
    virtual void close() = 0;
};

// The log for a store that can record how far a log was applied (SQLite),
// else the queue.
std::unique_ptr<PostIntake> makePostIntake(ScoreStore& store);

}  // namespace scoreserver
