/*
 * Creates the shared sound players and installs the track's feedback for as long as this object
 * lives, so it must outlive the run that uses them.
 */
#include "content/RunFeedbackSetup.h"

#include "core/Modules.h"
#include "core/SoundClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/World.h"

RunFeedbackSetup::RunFeedbackSetup(engine::World& world) {
    // Drops handles left by an earlier setup, so the list holds exactly kSharedPlayers entries
    // afterwards.
    Modules::audioSource.clear();
    for (int i = 0; i < kSharedPlayers; ++i) {
        engine::SceneObject& player = world.createObject("SoundPlayer");
        player.setKeepOnSceneLoad(true);
        player.addComponent<engine::AudioSource>();
        Modules::audioSource.push_back(player.handle());
    }
    engine::ServiceSlot<TrackFeedback>::install(&feedback_);
}

RunFeedbackSetup::~RunFeedbackSetup() {
    // Uninstalls the hook only if it is still this object's own; a feedback installed later by
    // someone else stays in place.
    if (engine::ServiceSlot<TrackFeedback>::installed() && &engine::ServiceSlot<TrackFeedback>::get() == &feedback_)
        engine::ServiceSlot<TrackFeedback>::install(nullptr);
    Modules::audioSource.clear();
    ClearSoundClips();
}
