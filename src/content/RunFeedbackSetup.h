#pragma once
// Makes the run's feedback audible: publishes the synthesised clips into
// Modules, creates the shared one-shot sound players (kept across scene
// loads) and installs the track's sound and message hooks. Undone on
// destruction.
#include "core/RunFeedback.h"

namespace engine {
class ClipLibrary;
class World;
}  // namespace engine

class RunFeedbackSetup {
public:
    static constexpr int kSharedPlayers = 6;

    RunFeedbackSetup(engine::World& world, const engine::ClipLibrary& clips);
    ~RunFeedbackSetup();
    RunFeedbackSetup(const RunFeedbackSetup&) = delete;
    RunFeedbackSetup& operator=(const RunFeedbackSetup&) = delete;

private:
    RunFeedback feedback_;
};
