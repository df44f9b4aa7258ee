/*
 * Exercises the small effect components: rotators, particle and sound players, self-disabling
 * objects, list entries, pulses and overlays. Each world test builds objects, sets the public
 * fields of a component, advances simulated time and reads the outcome from transforms, triggers,
 * sprites or the shared sound players. Components that act on being enabled are mostly added to a
 * hidden object, given their fields and then shown, because their work starts at that moment.
 * Sound is observed through two players whose handles are registered in Modules, so a test must
 * stop them before it listens for the next clip. Checks are often placed just before and just
 * after the moment something is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/ModulesFixture.h"
#include "content/TrackSetup.h"
#include "effects/AutoDisableMe.h"
#include "effects/CallAniRandom.h"
#include "effects/ChangeImageClick.h"
#include "effects/DebugController.h"
#include "effects/DestroyParticle.h"
#include "effects/DisableMe.h"
#include "effects/PlayAudioOnEnable.h"
#include "effects/PlayParticle.h"
#include "effects/PunchTweenAnimation.h"
#include "effects/RotateParticleSpeed.h"
#include "effects/RotateQuads.h"
#include "effects/RotateZModels.h"
#include "effects/RunEffectPanel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// 4000 zero samples at 8000 a second make half a second of silence. Clips are compared by shared
// pointer, so a test has to keep the very clip it assigned.
engine::ClipRef Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<int16_t>(4000));
}

// A world with tweens, clips, particles and two shared sound players on a silent device.
class Decorations : public ModulesFixture {
protected:
    // The systems are added before any object exists, so sounds, particles, animations and tweens
    // are served from the first step.
    void SetUp() override {
        ModulesFixture::SetUp();
        content::DefineGameLayers();
        world.addSystem<engine::AudioSystem>(engine::AudioSystem::Output::None);
        world.addSystem<engine::ParticleSystem>();
        world.addSystem<engine::AnimationSystem>();
        world.addSystem<engine::TweenSystem>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& o = world.createObject("Player");
            players.push_back(&o.addComponent<engine::AudioSource>());
            // Each player is held twice: by handle in Modules, where the effects find it, and by
            // pointer here, where the tests listen.
            Modules::audioSource.push_back(o.handle());
        }
    }
    // Modules keeps these lists, clips and handles in static members, so they are emptied before
    // the world they point into goes away.
    void TearDown() override {
        Modules::audioSource.clear();
        Modules::audioBonusText = nullptr;
        Modules::containMainGame = Modules::textDebug = {};
        ModulesFixture::TearDown();
    }
    // The clip a shared player is playing, or null.
    engine::ClipRef Playing() const {
        // Looks at the players in order and returns the first busy one. If two sounds overlap, the
        // second goes unseen.
        for (engine::AudioSource* p : players)
            if (p->isPlaying()) return p->clip;
        return nullptr;
    }
    // Without this a clip still running from an earlier step could be taken for the new sound.
    void StopSounds() {
        for (engine::AudioSource* p : players) p->stop();
    }
    // The emitter releases five particles at its start and none later. With the default duration
    // of 1 s and a lifetime of 0.2 s, everything is over after about 1.2 s.
    engine::ParticleEmitter& Emitter(engine::SceneObject& parent, const char* name, float duration = 1) {
        auto& e = world.createObject(name, &parent).addComponent<engine::ParticleEmitter>();
        e.playOnEnable = false;
        e.duration = duration;
        e.lifetime = 0.2f;
        e.bursts = {{0, 5}};
        return e;
    }

    engine::World world;
    std::vector<engine::AudioSource*> players;
};

TEST_F(Decorations, RotatorsTurnAboutTheirOwnZAxisPerPhysicsStep) {
    engine::SceneObject& quad = world.createObject("Rays");
    // Tilted by 90 degrees, the quad's forward axis points straight down. A turn about the world's
    // z axis would move that axis, while a turn about its own z leaves it at y = -1.
    quad.transform().setLocalEuler({90, 0, 0});
    quad.addComponent<RotateQuads>().speedRotate = 50;
    engine::SceneObject& board = world.createObject("Board");
    board.transform().setEuler({50, -215, -10});
    auto& turn = board.addComponent<RotateZModels>();
    turn.originAngle = board.transform().euler();
    world.advance(1.0);
    // About its own z: its forward axis stays where it was.
    EXPECT_NEAR(quad.transform().forward().y, -1, 1e-3);
    // After 50 degrees the right axis has x = cos 50 = 0.643. The tolerance of 0.02 allows for
    // about one and a half degrees, so a physics step more or less does not matter.
    EXPECT_NEAR(quad.transform().right().x, std::cos(50 * 3.14159265f / 180), 2e-2) << "50 degrees in a second";
    engine::Vec3 rest = board.transform().forward();
    EXPECT_NEAR((board.transform().forward() - rest).length(), 0, 1e-5) << "still until started";
    turn.StartRotate();
    world.advance(0.5);
    // The distance between two unit vectors is 2 * sin(angle / 2), so more than 0.5 means a turn
    // of at least 29 degrees from the rest pose.
    EXPECT_GT((board.transform().right() - engine::Quat::euler(turn.originAngle).rotate({1, 0, 0})).length(), 0.5f);
    EXPECT_NEAR((board.transform().forward() - rest).length(), 0, 1e-3) << "turning about its z axis";
    turn.StopRotate();
    // Stopping puts the board back to originAngle at once, with no step in between. The check
    // after another half second shows that it stays there.
    EXPECT_NEAR((board.transform().right() - engine::Quat::euler(turn.originAngle).rotate({1, 0, 0})).length(), 0, 1e-4);
    world.advance(0.5);
    EXPECT_NEAR((board.transform().right() - engine::Quat::euler(turn.originAngle).rotate({1, 0, 0})).length(), 0, 1e-4);
}

struct ScreenCase {
    int width, height;
    float angle;
};
// Needs no world or fixture state, since AngleFor works from the two sizes it is given.
class ParticleTilt : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ParticleTilt, FollowsTheWholeWidthsPerHeightOfTheScreen) {
    EXPECT_NEAR(RotateParticleSpeed().AngleFor(GetParam().width, GetParam().height), GetParam().angle, 1e-3);
}
// Whole widths per height decide the angle: 480 / 800 is 0 and gives -135, 1920 / 1080 and 800 /
// 800 are both 1 and give -110, and 3000 / 800 is 3 and gives -110 as well. A height of 0 must not
// divide and counts like 0.
INSTANTIATE_TEST_SUITE_P(Screens, ParticleTilt, ::testing::Values(
    ScreenCase{480, 800, -135}, ScreenCase{1920, 1080, -110}, ScreenCase{800, 800, -110}, ScreenCase{3000, 800, -110},
    ScreenCase{480, 0, -135}));

TEST_F(Decorations, AParticlePlayerSoundsAndStartsEveryChild) {
    engine::SceneObject& fx = world.createObject("Burst");
    auto& player = fx.addComponent<PlayParticle>();
    player.audioPlay = Clip("audioOpenBox");
    engine::ParticleEmitter& first = Emitter(fx, "Sparks");
    engine::ParticleEmitter& second = Emitter(fx, "Stars");
    EXPECT_FALSE(player.IsPlay());
    player.Play(false);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(player.IsPlay());
    EXPECT_EQ(Playing(), player.audioPlay);
    // Longer than the emitter's 1 s plus the 0.2 s its last particles live.
    world.advance(1.5);
    EXPECT_FALSE(player.IsPlay()) << "free again once its first child's cycle is over";
}

TEST_F(Decorations, AOneOffEffectSoundsAsItIsMadeAndGoesWhenItsParticlesAreDone) {
    engine::SceneObject& coin = world.createObject("Coin");
    // Hidden while its fields are filled in, because the sound and the time of removal come from
    // the moment it is shown.
    coin.setActive(false);
    auto& coinFx = coin.addComponent<DestroyParticle>();
    coinFx.listSound = {Clip("EatCoin")};
    coinFx.timeMore = 0.5f;
    coin.addComponent<engine::ParticleEmitter>().duration = 1;
    // With the pitch at its highest, the next coin sound has to wrap round to the lowest, which is
    // what the later check looks for.
    Modules::pitchCoin = Modules::maxPitchCoin;
    world.advance(0.2);  // coin sounds come at most ten a second
    coin.setActive(true);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->name(), "EatCoin");
    EXPECT_FLOAT_EQ(Modules::pitchCoin, Modules::minPitchCoin) << "a coin's sound starts the pitch ramp";
    engine::Handle coinHandle = coin.handle();
    // The effect is due to go after 1 + 0.5 = 1.5 s. It is looked up at 1.4 s, when it must still
    // exist, and at 1.6 s, when it must be gone. The handle is used because a reference to a
    // destroyed object could not be tested.
    world.advance(1.4);
    EXPECT_TRUE(world.resolve(coinHandle));
    world.advance(0.2);
    EXPECT_FALSE(world.resolve(coinHandle)) << "its particles' second and half a second more";

    StopSounds();
    engine::SceneObject& lasting = world.createObject("Lasting");
    lasting.setActive(false);
    auto& keep = lasting.addComponent<DestroyParticle>();
    keep.sound = Clip("audioEatBonusBox");
    keep.timeMore = -1;
    lasting.setActive(true);
    EXPECT_EQ(Playing(), keep.sound);
    EXPECT_FLOAT_EQ(players[0]->pitch(), 1) << "any other clip plays as a plain sound";
    engine::Handle lastingHandle = lasting.handle();
    world.advance(5);
    EXPECT_TRUE(world.resolve(lastingHandle)) << "a negative time keeps it";
}

TEST_F(Decorations, SelfDisablingObjectsSwitchThemselvesOff) {
    engine::SceneObject& message = world.createObject("Message");
    message.addComponent<DisableMe>();
    // The return value counts the receivers, so 1 shows that the method is registered under this
    // name.
    EXPECT_EQ(message.sendMessage("DisableObjects"), 1) << "as a clip's event calls it";
    EXPECT_FALSE(message.activeSelf());

    engine::SceneObject& avatar = world.createObject("Avatar");
    auto& picture = avatar.addComponent<engine::Image>();
    engine::SceneObject& waiting = world.createObject("Waiting", &avatar);
    // The picture's sprite is still empty here, and the waiting object stays on until the sprite
    // has a name.
    waiting.addComponent<AutoDisableMe>().imageCheck = &picture;
    world.advance(0.5);
    EXPECT_TRUE(waiting.activeSelf()) << "no picture yet";
    picture.sprite = "avatar.7";
    world.advance(0.05);
    EXPECT_FALSE(waiting.activeSelf());
}

// A page root with its main camera and a list entry: badge first, model second.
class ListEntry : public Decorations {
protected:
    // Stands in for a page's main component. It registers the operation under the name the entry
    // sends and records each code, so a test can check both the value and how often it arrived.
    struct Page : engine::ComponentOf<Page> {
        std::string_view typeName() const override { return "Page"; }
        static void RegisterOperations(engine::Operations<Page>& ops) { ops.add("ButtonHeroClick", &Page::Chosen); }
        void Chosen(const std::string& code) { chosen.push_back(code); }
        std::vector<std::string> chosen;
    };
    // Builds the shape a click relies on: the entry sits under Content and Canvas, while the page
    // component is on MainCamera, a sibling branch below the same root. The badge must be created
    // before the model, since the two are told apart by their position among the children.
    void SetUp() override {
        Decorations::SetUp();
        engine::SceneObject& root = world.createObject("ContainHeroConstruct");
        page = &world.createObject("MainCamera", &root).addComponent<Page>();
        engine::SceneObject& content = world.createObject("Content", &world.createObject("Canvas", &root));
        entry = &world.createObject("Item", &content);
        image = &entry->addComponent<engine::Image>();
        click = &entry->addComponent<ChangeImageClick>();
        click->codeObject = "004";
        click->spriteFrontButton = "ui.frameLit";
        click->spriteOriginButton = "ui.frame";
        // The two colours differ in green and in alpha, so checking one channel is enough to tell
        // the lit state from the plain one.
        click->colorFontButton = {1, 0.8f, 0.2f, 1};
        click->colorOriginButton = {1, 1, 1, 0.5f};
        badge = &world.createObject("Badge", entry);
        world.createObject("Icon", badge);
        model = &world.createObject("Model", entry);
        turn = &model->addComponent<RotateZModels>();
    }
    Page* page = nullptr;
    engine::SceneObject *entry = nullptr, *badge = nullptr, *model = nullptr;
    engine::Image* image = nullptr;
    ChangeImageClick* click = nullptr;
    RotateZModels* turn = nullptr;
};

TEST_F(ListEntry, AClickTellsThePageItsCodeAndHighlightsTheEntry) {
    click->ButtonClick("ButtonHeroClick");
    EXPECT_EQ(page->chosen, std::vector<std::string>{"004"});
    EXPECT_EQ(image->sprite, "ui.frameLit");
    EXPECT_FLOAT_EQ(image->color.g, 0.8f);
    // The icon below the badge is checked and not just the badge itself, which shows that the
    // layer change reaches down the tree.
    EXPECT_EQ(badge->child(0)->layer(), engine::Layers::index("Default"));
    EXPECT_TRUE(turn->startStatus);
    click->CloseImageFront();
    EXPECT_EQ(image->sprite, "ui.frame");
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(badge->layer(), engine::Layers::index("Vexa-Night"));
    EXPECT_EQ(badge->child(0)->layer(), engine::Layers::index("Vexa-Night"));
    EXPECT_FALSE(turn->startStatus);
}

TEST_F(ListEntry, AnEntryWithoutAModelOrBadgeStillHighlights) {
    model->destroy();
    badge->destroy();
    // Lets the world carry out the two removals, so the click meets an entry that really has no
    // children.
    world.advance(0.02);
    click->ButtonClick("ButtonHeroClick");
    click->CloseImageFront();
    EXPECT_EQ(image->sprite, "ui.frame");
    // Still one code after both calls: closing the highlight tells the page nothing.
    EXPECT_EQ(page->chosen.size(), 1u);
}

// The three objects are nested, main page over menu over button, and are hidden one at a time so
// that each level is shown to block the trigger by itself.
TEST_F(Decorations, ARandomTriggerFiresOnlyWhileEverythingAboveShows) {
    engine::SceneObject& main = world.createObject("ContainMainGame");
    Modules::containMainGame = main.handle();
    engine::SceneObject& parent = world.createObject("Menu", &main);
    engine::SceneObject& button = world.createObject("ButtonHero", &parent);
    auto& animator = button.addComponent<engine::Animator>();
    auto& random = button.addComponent<CallAniRandom>();
    random.myAnimator = &animator;
    random.timeRandom = {0.5f, 1.0f};
    // The wait is drawn between 0.5 and 1 s, so 1.1 s covers the longest one.
    world.advance(1.1);
    EXPECT_TRUE(animator.isTriggerSet("TriPlay"));
    // Triggers stay set until something resets them. Clearing it here means a later check can see
    // only what its own call did.
    animator.resetTrigger("TriPlay");
    EXPECT_TRUE(random.isInvoking("PlayAnimation"));
    button.setActive(false);
    // Called directly, so the test does not depend on when the next random wait ends.
    random.PlayAnimation();
    EXPECT_FALSE(animator.isTriggerSet("TriPlay")) << "its own object hidden";
    button.setActive(true);
    parent.setActive(false);
    random.PlayAnimation();
    EXPECT_FALSE(animator.isTriggerSet("TriPlay")) << "its parent hidden";
    EXPECT_TRUE(random.isInvoking("PlayAnimation")) << "and it tries again later";
    // The menu is shown again first, which leaves the hidden main page as the one thing that can
    // hold the trigger back.
    parent.setActive(true);
    main.setActive(false);
    random.PlayAnimation();
    EXPECT_FALSE(animator.isTriggerSet("TriPlay")) << "the main page hidden";
}

TEST_F(Decorations, APunchPulsesTheScaleUntilStopped) {
    engine::SceneObject& badge = world.createObject("IconSale");
    badge.setActive(false);
    auto& punch = badge.addComponent<PunchTweenAnimation>();
    punch.scaleValue = 1.5f;
    // This is the time for half a pulse: the scale reaches 1.5 at 0.25 s, is back at 1 at 0.5 s
    // and peaks again at 0.75 s.
    punch.aniDelayTime = 0.25f;
    badge.setActive(true);
    world.advance(0.25);
    EXPECT_NEAR(badge.transform().localScale().x, 1.5f, 0.05f);
    world.advance(0.25);
    EXPECT_NEAR(badge.transform().localScale().x, 1.0f, 0.05f);
    world.advance(0.25);
    EXPECT_NEAR(badge.transform().localScale().x, 1.5f, 0.05f) << "over and over";
    badge.setActive(false);
    EXPECT_EQ(badge.transform().localScale().x, 1.0f) << "stopped and reset when it hides";

    punch.stopTween = true;
    // The stop comes after 0.5 s, exactly one pulse out and in. The checks at 0.6 and 0.9 s fall
    // in the middle of what would be the second pulse, so a tween still running would show a scale
    // other than 1.
    punch.stopTweenDelay = 0.5f;
    badge.setActive(true);
    world.advance(0.6);
    EXPECT_EQ(badge.transform().localScale().x, 1.0f);
    world.advance(0.3);
    EXPECT_EQ(badge.transform().localScale().x, 1.0f) << "one pulse out and in, then still";
}

TEST_F(Decorations, TheDebugOverlayAddsTheFrameRateAndKeepsThirtyLines) {
    engine::SceneObject& overlay = world.createObject("DebugOverlay");
    auto& text = overlay.addComponent<engine::Text>();
    // The overlay is hidden until textDebug is set, since showing it is what registers its text
    // with Modules.
    overlay.setActive(false);
    overlay.addComponent<DebugController>().textDebug = &text;
    overlay.setActive(true);
    EXPECT_EQ(Modules::Resolve(Modules::textDebug), &overlay);
    // Just over one second, enough for a single frame-rate line. The text was empty before, so it
    // now starts with the line break that precedes each added line.
    world.advance(1.01);
    EXPECT_EQ(text.text(), "\nFPS:60.0");

    auto lines = [](int n) {
        std::string s = "line0";
        for (int i = 1; i < n; ++i) s += "\nline" + std::to_string(i);
        return s;
    };
    // Thirty lines hold 29 breaks. With 30 lines nothing is cut and line0 stays first; 31 lines
    // lose one and start at line1; 45 lose fifteen and start at line15.
    for (int n : {30, 31, 45}) {
        text.setText(lines(n));
        overlay.getComponent<DebugController>()->TrimText();
        std::string kept = text.text();
        EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 29) << n;
        EXPECT_EQ(kept.substr(0, kept.find('\n')), "line" + std::to_string(n - 30)) << "the last 30 lines stay";
    }
}

TEST_F(Decorations, AnEffectPanelOpensAndGoesAfterItsShow) {
    engine::SceneObject& panel = world.createObject("PanelUnlocked");
    panel.setActive(false);
    auto& animator = panel.addComponent<engine::Animator>();
    panel.addComponent<RunEffectPanel>().timeRun = 0.5f;
    panel.setActive(true);
    // One frame is enough for the opening trigger and far less than the panel's 0.5 s.
    world.advance(1.0 / 60);
    EXPECT_TRUE(animator.isTriggerSet("TriOpen"));
    panel.getComponent<RunEffectPanel>()->CallClose();
    EXPECT_TRUE(animator.isTriggerSet("TriClose"));
    engine::Handle handle = panel.handle();
    // Together with the first frame this goes just past timeRun, so the panel has to be gone. Its
    // handle was taken beforehand because the reference is of no use after that.
    world.advance(0.5);
    EXPECT_FALSE(world.resolve(handle));
}

TEST_F(Decorations, ADecorativeTextSoundsEachTimeItShows) {
    Modules::audioBonusText = Clip("audioBonusText");
    engine::SceneObject& text = world.createObject("TextEffect");
    // The object is already active, so adding the component counts as showing it and the clip
    // starts at once.
    text.addComponent<PlayAudioOnEnable>();
    EXPECT_EQ(Playing(), Modules::audioBonusText);
    // Silence is restored before the text is hidden, so the next two checks tell that hiding makes
    // no sound and that showing it again does.
    StopSounds();
    text.setActive(false);
    EXPECT_EQ(Playing(), nullptr);
    text.setActive(true);
    EXPECT_EQ(Playing(), Modules::audioBonusText);
}

}  // namespace
