#pragma once
// The race's designer numbers, read once from content/multiplayer/tuning.json;
// a missing file or a bad value is logged and the built-in numbers stay.
#include <filesystem>
#include <vector>

struct WinMilestone {
    int wins = 0;   // totalWin that reaches it
    int coins = 0;  // what it is worth on its own
};

struct RaceTuning {
    float roomCheckSeconds = 1.0f;
    int countdown = 3;
    float countdownStepSeconds = 1.0f;
    float roomListSeconds = 3.0f;
    int roomListMax = 10;
    float quickMessageSeconds = 1.0f;
    float placeholderRedSeconds = 1.0f;
    // A start handshake the other player stops answering is given up after this.
    float startHandshakeSeconds = 10.0f;
    float pictureSeconds = 0.1f;
    int maxPing = 500;
    int maxPictureBytes = 16384;
    int maxAvatarBytes = 65536;
    std::vector<WinMilestone> ladder{{3, 1000}, {10, 5000}, {30, 10000}};
};

RaceTuning ReadRaceTuning(const std::filesystem::path& file);
// The shipped file's, read at first use.
const RaceTuning& LoadedRaceTuning();
