#pragma once
// The online side's designer numbers, read once from content/online/tuning.json;
// a missing file or a bad value is logged and the built-in numbers stay.
#include <filesystem>

struct OnlineTuning {
    // Waits between tries of a score post that did not get through: the first, then doubled up to the longest.
    float postRetryFirstSeconds = 2;
    float postRetryMaxSeconds = 30;
    int freeCoins = 300;          // what the free-coins video pays
    int playerNameMaxChars = 24;  // a longer name a list row shows is cut, with an ellipsis
    int maxFriends = 30;          // one friends request names at most 30
};

OnlineTuning ReadOnlineTuning(const std::filesystem::path& file);
// The shipped file's, read at first use.
const OnlineTuning& LoadedOnlineTuning();
