/*
 * Adds the UI and audio systems to the world, then lets the clips be synthesised on another thread
 * while the fonts are defined.
 */
#include "content/PresentationServices.h"

#include "content/SoundRecipes.h"
#include "lang/LanguageFonts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/ContentFolder.h"
#include "platform/ui/UiSystem.h"

PresentationServices::PresentationServices(engine::World& world, bool headless) {
    world.addSystem<engine::UiSystem>();
    world.addSystem<engine::AudioSystem>(headless ? engine::AudioSystem::Output::None
                                                  : engine::AudioSystem::Output::Device);
    // The task fills clips_ through `this`, so other code must reach the library through clips(),
    // which waits.
    synthesis_ = std::async(std::launch::async, [this] { content::BuildSoundClips(clips_); });
    DefineLanguageFonts(fonts_, engine::contentPath("fonts.json"));
}

engine::ClipLibrary& PresentationServices::clips() {
    // get() leaves the future invalid, so later calls skip the wait; an exception from the
    // synthesis surfaces here, at the first call.
    if (synthesis_.valid()) synthesis_.get();
    return clips_;
}
