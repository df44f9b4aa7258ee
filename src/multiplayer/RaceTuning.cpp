/*
 * Reads the race's numbers from a JSON file, all or nothing. Values are gathered in a scratch
 * RaceTuning that replaces the defaults only after the last check, so one bad value discards the
 * whole file and the numbers never mix. LoadedRaceTuning wraps this in a result kept for the
 * program's life.
 */
#include "multiplayer/RaceTuning.h"

#include <fmt/format.h>

#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"

namespace {
constexpr int kManyRooms = 100;  // no more come in one list

// A file without a ladder keeps the fallback; one that has it replaces the fallback whole, with no
// merging of rows.
std::vector<WinMilestone> ReadLadder(const engine::ContentNode& root, std::vector<WinMilestone> fallback) {
    if (!root.has("ladder")) return fallback;
    engine::ContentNode list = root.child("ladder").expectArray();
    std::vector<WinMilestone> ladder;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::ContentNode row = list.at(i).expectObject();
        WinMilestone m{row.integer("wins", 0, 1, 1'000'000), row.integer("coins", 0, 0, 1'000'000)};
        // Strictly rising: after a row of 10 wins, both another 10 and a 3 are refused.
        if (!ladder.empty() && m.wins <= ladder.back().wins) row.fail("milestones must come in rising order of wins");
        if (m.wins > Modules::maxTotalWin) row.fail(fmt::format("no more than {} wins are counted", Modules::maxTotalWin));
        // Tested before the push, so a ladder of exactly maxBonusWin rows passes and the next row
        // fails.
        if (ladder.size() == static_cast<size_t>(Modules::maxBonusWin))
            row.fail(fmt::format("the saved game keeps at most {} milestones", Modules::maxBonusWin));
        ladder.push_back(m);
    }
    return ladder;
}
}  // namespace

RaceTuning ReadRaceTuning(const std::filesystem::path& file) {
    RaceTuning t;
    try {
        engine::ContentFile f(file);
        engine::ContentNode r = f.root().expectObject();
        RaceTuning read;
        read.roomCheckSeconds = r.number("roomCheckSeconds", t.roomCheckSeconds);
        read.countdown = r.integer("countdown", t.countdown, 0, 60);
        read.countdownStepSeconds = r.number("countdownStepSeconds", t.countdownStepSeconds);
        read.roomListSeconds = r.number("roomListSeconds", t.roomListSeconds);
        read.roomListMax = r.integer("roomListMax", t.roomListMax, 1, kManyRooms);
        read.quickMessageSeconds = r.number("quickMessageSeconds", t.quickMessageSeconds);
        read.placeholderRedSeconds = r.number("placeholderRedSeconds", t.placeholderRedSeconds);
        read.startHandshakeSeconds = r.number("startHandshakeSeconds", t.startHandshakeSeconds);
        read.pictureSeconds = r.number("pictureSeconds", t.pictureSeconds);
        read.maxPing = r.integer("maxPing", t.maxPing, 1, 60'000);
        read.maxPictureBytes = r.integer("maxPictureBytes", t.maxPictureBytes, 512, 60'000);
        read.maxAvatarBytes = r.integer("maxAvatarBytes", t.maxAvatarBytes, 512, 1 << 20);
        read.ladder = ReadLadder(r, t.ladder);
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        for (float s : {read.roomCheckSeconds, read.countdownStepSeconds, read.roomListSeconds, read.quickMessageSeconds,
                        read.placeholderRedSeconds, read.startHandshakeSeconds, read.pictureSeconds})
            if (!(s >= 0.02f && s <= 600)) r.fail("every time must lie between 0.02 and 600 seconds");
        // Must stay after the last check: anything thrown above leaves t with the built-in
        // numbers.
        t = std::move(read);
    } catch (const engine::ContentError& e) {
        engine::logWarn("{}:{}: {}; the race keeps its built-in numbers", e.place().file, e.place().line, e.reason());
    }
    return t;
}

const RaceTuning& LoadedRaceTuning() {
    // A local static is filled on the first call only, so later edits to the file have no effect
    // until a restart.
    static const RaceTuning tuning =
        ReadRaceTuning(engine::contentPath("multiplayer/tuning.json"));
    return tuning;
}
