#pragma once
// Makes the run's feedback audible: creates the shared one-shot sound players
// (kept across scene loads) and installs the track's sound and message hooks;
// the clips themselves reach Modules when the resources are published
// (PublishSoundClips). Undone on destruction, clips included.
#include "track/RunFeedback.h"

namespace engine {
class World;
}  // namespace engine

class RunFeedbackSetup {
public:
    static constexpr int kSharedPlayers = 6;

    explicit RunFeedbackSetup(engine::World& world);
    ~RunFeedbackSetup();
    RunFeedbackSetup(const RunFeedbackSetup&) = delete;
    RunFeedbackSetup& operator=(const RunFeedbackSetup&) = delete;

private:
    RunFeedback feedback_;
};
