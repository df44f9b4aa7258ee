/*
 * Checks how sound effects share a few players and how music loops on its own one, using silent
 * clips and an audio system without output. The fixture publishes the clips, creates three players
 * and puts their handles in Modules::audioSource, where the play functions look for a free one.
 * Time moves only when a test advances the world, which makes the coin timing exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModulesFixture.h"
#include "core/SoundClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/scene/World.h"

namespace {

// The samples are all zero, at 8000 a second in one channel, so the sample count alone sets the
// length: 0.05 s is 400 samples.
engine::ClipRef Clip(const char* name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<int16_t>(static_cast<size_t>(8000 * seconds)));
}

// Three shared players and the coin, button and music clips, on a silent device.
class RunSounds : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.addSystem<engine::AudioSystem>(engine::AudioSystem::Output::None);
        engine::ClipLibrary library;
        library.add(Clip("EatCoin", 0.05f));
        library.add(Clip("audioButton", 5));
        library.add(Clip("audioBackgrond", 2));
        // The clips must be published before FindSoundClip can return the coin below.
        PublishSoundClips(library);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& o = world.createObject("Player");
            players.push_back(&o.addComponent<engine::AudioSource>());
            Modules::audioSource.push_back(o.handle());
        }
        coin = FindSoundClip("EatCoin");
    }
    void TearDown() override {
        // The list is static and holds handles into this test's world, so it is emptied before the
        // next test adds its own three.
        Modules::audioSource.clear();
        ClearSoundClips();
        ModulesFixture::TearDown();
    }
    // Plays a coin `gap` seconds after the last one; the pitch of the player it used, or 0 when dropped.
    float CoinAfter(double gap) {
        world.advance(gap);
        // Stopping every player first means that one found playing afterwards was started by this
        // coin. 0 can stand for a dropped coin because the pitches heard start at 0.75.
        for (engine::AudioSource* p : players) p->stop();
        Modules::PlayAudioClipFree(coin, true);
        for (engine::AudioSource* p : players)
            if (p->isPlaying()) return p->pitch();
        return 0;
    }

    engine::World world;
    std::vector<engine::AudioSource*> players;
    engine::ClipRef coin;
};

// gaps[i] is the wait before coin i and pitches[i] the pitch expected for it, so both lists need
// the same length.
struct RampCase {
    const char* name;
    std::vector<double> gaps;
    std::vector<float> pitches;
};

TEST_F(RunSounds, CoinPitchRampsUpAndIsRateLimited) {
    // Each coin heard adds 0.04 to the pitch, from 0.75 up to 0.95 at the sixth. A dropped coin
    // does not use up a step: after it comes 0.79, not 0.83.
    const std::vector<RampCase> cases{
        {"seven coins 0.2 s apart", {1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f}},
        {"a second coin within 0.1 s is dropped", {1, 0.05, 0.2}, {0.75f, 0, 0.79f}},
        {"half a second of silence starts again", {1, 0.2, 0.6, 0.2}, {0.75f, 0.79f, 0.75f, 0.79f}},
    };
    for (const RampCase& c : cases) {
        // World time runs on from case to case, so both remembered times are cleared and the
        // opening gap of 1 s starts the ramp afresh.
        Modules::oldTime = 0;
        Modules::oldTimePlayCoin = 0;
        std::vector<float> heard;
        for (double gap : c.gaps) heard.push_back(CoinAfter(gap));
        ASSERT_EQ(heard.size(), c.pitches.size()) << c.name;
        for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], c.pitches[i], 1e-4) << c.name << " #" << i;
    }
}

// Since the times stay put, the wait is measured from the last coin heard; a stream of dropped
// coins cannot prolong it.
TEST_F(RunSounds, ADroppedCoinChangesNeitherPitchNorTimes) {
    CoinAfter(1);
    float pitch = Modules::pitchCoin, oldTime = Modules::oldTime, played = Modules::oldTimePlayCoin;
    EXPECT_EQ(CoinAfter(0.05), 0);
    EXPECT_EQ(Modules::pitchCoin, pitch);
    EXPECT_EQ(Modules::oldTime, oldTime);
    EXPECT_EQ(Modules::oldTimePlayCoin, played);
}

TEST_F(RunSounds, MutedEffectsPlayNothingAndLeaveTheRamp) {
    Modules::volumeAction = 0;
    world.advance(1);
    Modules::PlayAudioClipFree(coin, true);
    Modules::PlayAudioClipFree(Modules::audioButton);
    for (engine::AudioSource* p : players) EXPECT_FALSE(p->isPlaying());
    // Still 0 with the world at 1 s, so the muted call left before recording a time.
    EXPECT_EQ(Modules::oldTime, 0);
}

TEST_F(RunSounds, BusyPlayersCutTheFirstAndOrdinarySoundsPlayAtPitchOne) {
    // The button clip lasts 5 s and no time passes, so three calls occupy all the players and the
    // fourth has to take over the first.
    for (int i = 0; i < 3; ++i) Modules::PlayAudioClipFree(Modules::audioButton);
    for (engine::AudioSource* p : players) EXPECT_TRUE(p->isPlaying());
    // Stands for a pitch left behind by an earlier sound, which an ordinary one must put back to
    // 1.
    players[0]->setPitch(2);
    Modules::PlayAudioClipFree(Modules::audioButton);
    EXPECT_EQ(players[0]->pitch(), 1);
    Modules::PlayAudioClipFree(nullptr);  // a missing clip is ignored
    Modules::audioSource.clear();
    Modules::PlayAudioClipFree(Modules::audioButton);  // no players: nothing to do
}

TEST_F(RunSounds, MusicLoopsOnOnePlayerAndStaysSilentWhenMusicIsOff) {
    engine::SceneObject& camera = world.createObject("MainCamera");
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera);
    // The repeated call must reuse the camera's player; the count of one source at the end proves
    // it.
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera);
    auto* music = camera.getComponent<engine::MusicPlayer>();
    ASSERT_NE(music, nullptr);
    // Music that is turned off keeps running at volume 0 instead of being stopped.
    EXPECT_TRUE(music->isPlaying());
    auto* source = camera.getComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->loop());
    std::vector<engine::AudioSource*> all;
    camera.getComponentsInChildren(all);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
