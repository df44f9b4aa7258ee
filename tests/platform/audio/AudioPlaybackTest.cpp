/*
 * Plays generated tones through single sources, the one-shot pool and the music player, and checks
 * what is playing after given times. Every test runs once with OpenAL's device output and once
 * with none, and must give the same results, so game logic may rely on isPlaying even on a machine
 * without sound. Playback ends as the world advances, not as real time passes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/OneShotPool.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

// Mono at 22050 samples per second, so 0.5 s are 11025 samples. The constant value makes no
// difference, as the tests look at timing only.
ClipRef clipOfSeconds(float seconds, std::string name = "tone") {
    return std::make_shared<AudioClip>(std::move(name), 22050, 1,
                                       std::vector<int16_t>(static_cast<size_t>(seconds * 22050), 1000));
}

// The same behaviour on OpenAL's silent null device and with no device at all.
class AudioPlayback : public ::testing::TestWithParam<AudioSystem::Output> {
protected:
    // The comma operator sets the variable before the audio system is created, which is when
    // OpenAL would pick its driver. The final 0 keeps a value already set in the environment.
    // world is declared before audio and so exists by then.
    AudioPlayback() : audio((setenv("ALSOFT_DRIVERS", "null", 0), world.addSystem<AudioSystem>(GetParam()))) {}

    void run(double seconds) { world.advance(seconds, 100); }
    AudioSource& source() { return world.createObject("Speaker").addComponent<AudioSource>(); }

    World world;
    AudioSystem& audio;
};

TEST_P(AudioPlayback, DeviceStateIsAsExpected) { EXPECT_EQ(audio.silent(), GetParam() == AudioSystem::Output::None); }

// Times bracket the expected end, which is the clip length divided by the pitch: 1 s at pitch 2
// ends at 0.5 s, at pitch 0.5 at 2 s.
struct PitchCase {
    float pitch;
    double stillPlayingAt, stoppedAt;
};

TEST_P(AudioPlayback, PitchChangesHowLongAClipPlays) {
    for (PitchCase c : {PitchCase{1.0f, 0.95, 1.05}, PitchCase{2.0f, 0.45, 0.55}, PitchCase{0.5f, 1.9, 2.1}}) {
        AudioSource& s = source();
        s.clip = clipOfSeconds(1.0f);
        s.setPitch(c.pitch);
        s.play();
        run(c.stillPlayingAt);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        // Adds only the difference, since the world has already advanced by the first time.
        run(c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
    }
}

TEST_P(AudioPlayback, LoopsUntilStoppedAndBadSettingsAreClamped) {
    AudioSource& s = source();
    s.clip = clipOfSeconds(0.3f);
    s.setLoop(true);
    s.play();
    run(1.0);
    EXPECT_TRUE(s.isPlaying());
    // The play position wraps with the loop and stays within the clip, although 1 s has passed.
    EXPECT_LT(s.time(), 0.3f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // A negative pitch must not reach the playing time, which is worked out by dividing by it; it
    // is raised to something above 0.
    s.setPitch(-2);
    EXPECT_GT(s.pitch(), 0);
    s.setVolume(3);
    EXPECT_EQ(s.volume(), 1);
}

TEST_P(AudioPlayback, PauseDoesNotStopSoundsButDisablingDoes) {
    AudioSource& s = source();
    s.clip = clipOfSeconds(0.5f);
    s.play();
    world.time().setTimeScale(0);
    run(0.6);
    EXPECT_FALSE(s.isPlaying());  // unscaled: it ran out during the pause
    world.time().setTimeScale(1);
    s.play();
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();  // an inactive player plays nothing
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioPlayback, PoolReusesFreePlayersAndCutsTheFirstWhenAllAreBusy) {
    SceneObject& host = world.createObject("Sounds");
    auto& pool = host.addComponent<OneShotPool>();
    ASSERT_EQ(pool.sources().size(), 6u);
    ClipRef longClip = clipOfSeconds(2.0f), shortClip = clipOfSeconds(0.2f);
    std::vector<AudioSource*> used;
    // The fourth sound is the short one, so after the cut its player is the first to become free.
    for (int i = 0; i < 6; ++i) used.push_back(pool.play(i == 3 ? shortClip : longClip));
    EXPECT_EQ(used, pool.sources());  // each sound took the next free player
    // play returns the player it used, which is how the test can tell reuse from cutting.
    EXPECT_EQ(pool.play(longClip), pool.sources()[0]);  // all busy: the first is cut
    run(0.3);
    EXPECT_EQ(pool.play(longClip, 0.75f), pool.sources()[3]);  // the short sound's player is free again
    EXPECT_FLOAT_EQ(pool.sources()[3]->pitch(), 0.75f);
    EXPECT_EQ(host.components().size(), 7u);  // the pool and its six players; no sound made a player
    // A null clip plays nothing and cuts no sound, even with the players busy.
    EXPECT_EQ(pool.play(nullptr), nullptr);
}

TEST_P(AudioPlayback, MusicLoopsSilentAtVolumeZeroAndRestartsFromTheTop) {
    SceneObject& camera = world.createObject("MainCamera");
    auto& music = camera.addComponent<MusicPlayer>();
    ClipRef menu = clipOfSeconds(0.5f, "menu"), bonus = clipOfSeconds(0.5f, "bonus");
    music.playLoop(menu, 0);
    run(1.2);
    // Volume 0 is not a stop: the music keeps looping unheard past its 0.5 s length.
    EXPECT_TRUE(music.isPlaying());
    music.playLoop(bonus, 1);
    EXPECT_EQ(music.clip(), bonus);
    // The change of clip starts at 0 rather than at the position the old clip had reached.
    EXPECT_FLOAT_EQ(camera.getComponent<AudioSource>()->time(), 0.0f);
    EXPECT_EQ(camera.components().size(), 2u);  // one player, reused
}

TEST_P(AudioPlayback, CopiesOfAPlayingObjectStartSilentAndDestroyedPlayersAreForgotten) {
    AudioSource& s = source();
    s.clip = clipOfSeconds(1.0f);
    s.play();
    SceneObject& copy = world.instantiate(s.object());
    // A copy takes over the clip but not the running playback, so instantiating a sounding object
    // does not double the sound.
    EXPECT_FALSE(copy.getComponent<AudioSource>()->isPlaying());
    copy.getComponent<AudioSource>()->play();
    EXPECT_EQ(audio.playingCount(), 2u);
    copy.destroy();
    // The count is read after the world has advanced, which gives the destruction time to take
    // effect.
    run(0.1);
    EXPECT_EQ(audio.playingCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioPlayback, ::testing::Values(AudioSystem::Output::Device, AudioSystem::Output::None),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return std::string(info.param == AudioSystem::Output::Device ? "NullDevice" : "NoDevice");
                         });

}  // namespace
