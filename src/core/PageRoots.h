#pragma once
// Moving between the six page roots: one root shown instead of another, and
// its page started through the component on the shown root's "MainCamera"
// child (CallStart). Roots that do not exist (yet) are skipped.
#include "platform/scene/Handle.h"

void SwitchPage(engine::Handle from, engine::Handle to);
// The page after a run, or after the new-record page: the mystery boxes the
// run collected, if any, and the results page otherwise.
void OpenBoxesOrResults(engine::Handle from);
