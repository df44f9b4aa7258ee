#pragma once
// What the current or last race did, for the automation's dump and the log.
#include <string>

struct RaceRecord {
    int picturesSent = 0;
    int picturesReceived = 0;
    int picturesShown = 0;
    std::string result;  // "", "win" or "lose"

    static RaceRecord& Current() {
        static RaceRecord record;
        return record;
    }
};
