#pragma once
// The game without a window: a fixed 60 fps clock driven by an automation
// script, or for a fixed time. Screenshots draw into a hidden window, opened at
// the first one; `offscreen` opens it at once and draws every frame, so that
// render textures stay live as a window would show them.
#include <optional>
#include <string>

class GameBootstrap;

// `script`: a file, "-" for standard input, or empty. Returns the exit code.
int RunHeadless(GameBootstrap& game, const std::string& script, std::optional<double> maxTime, bool offscreen);
