/*
 * Reads the score pages' tuning file into a scratch struct, checks its ranges and hands the result
 * over as a whole. A ContentError on the way ends in one log line and the built-in numbers, so
 * callers of either function get usable values without handling an error.
 */
#include "online/OnlineTuning.h"

#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

OnlineTuning ReadOnlineTuning(const std::filesystem::path& file) {
    OnlineTuning t;
    try {
        engine::ContentFile f(file);
        engine::ContentNode r = f.root().expectObject();
        OnlineTuning read;
        read.postRetryFirstSeconds = r.number("postRetryFirstSeconds", t.postRetryFirstSeconds);
        read.postRetryMaxSeconds = r.number("postRetryMaxSeconds", t.postRetryMaxSeconds);
        // Asked as "not in range" so that a NaN, which fails every comparison, lands here too.
        // First 5 with longest 3 is refused; two equal waits pass.
        if (!(read.postRetryFirstSeconds >= 0.1f && read.postRetryFirstSeconds <= read.postRetryMaxSeconds &&
              read.postRetryMaxSeconds <= 3600))
            r.fail("the post retry waits must rise from at least 0.1 s to at most 3600 s");
        read.freeCoins = r.integer("freeCoins", t.freeCoins, 0, 1'000'000);
        read.playerNameMaxChars = r.integer("playerNameMaxChars", t.playerNameMaxChars, 4, 64);
        read.maxFriends = r.integer("maxFriends", t.maxFriends, 1, 30);
        // The one write to t: an exception above leaves it at the defaults, even for values
        // already read.
        t = read;
    } catch (const engine::ContentError& e) {
        engine::logWarn("{}:{}: {}; the score pages keep their built-in numbers", e.place().file, e.place().line,
                        e.reason());
    }
    return t;
}

const OnlineTuning& LoadedOnlineTuning() {
    // Initialised once on the first call, so later edits of the file show only after a restart.
    static const OnlineTuning tuning = ReadOnlineTuning(engine::contentPath("online/tuning.json"));
    return tuning;
}
