#pragma once
// The game in its window on the real clock, paced to the target frame rate,
// until the window closes, the game quits or `maxTime` seconds have passed.
#include <optional>

class GameBootstrap;

int RunWindowed(GameBootstrap& game, std::optional<double> maxTime);
