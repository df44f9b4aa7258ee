// The language list dialog as the game builds it, driven through the pointer
// and the keyboard like a player: it opens with its animation, lists every
// language in its own name and picture, scrolls, switches the language and
// closes.
#include "ui/LanguageListDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <functional>

#include "content/LanguageIcons.h"
#include "content/PresentationServices.h"
#include "content/RunFeedbackSetup.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "core/SoundClips.h"
#include "lang/AllLanguages.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TempDir.h"
#include "ui/LanguageStartup.h"
#include "ui/LanguageText.h"
#include "ui/MessageListLanguage.h"
#include "ui/UiBuilder.h"

using namespace engine;

namespace {
// Builds the real dialog with its icons, sounds and animation on a 480 by 800 screen, plus a menu
// label behind it. The helpers read the layout of the last frame, so a test must run a frame after
// a change before it aims or measures.
class LanguageListDialog : public ::testing::Test {
protected:
    // Tables, icons and clips are published before the dialog is built, and the closing frame
    // gives the new objects their first update before a test touches them.
    void SetUp() override {
        Modules::indexLanguage = 0;
        Modules::volumeAction = 1;
        SaveLoadData::UseStore(&store);
        InstallLanguageTables();
        world.input().setScreenSize({480, 800});
        world.addSystem<AnimationSystem>();
        content::PublishLanguageIcons(world, services.text());
        PublishSoundClips(services.clips());
        SceneObject& root = world.createObject("Dialogs");
        SceneObject& canvas = content::UiCanvas(root, "Canvas", 0);
        SceneObject& label = content::UiFill(canvas, "MenuLabel");
        menuText = &label.addComponent<Text>();
        label.addComponent<LanguageText>().table = "menuPlay";
        dialog = &content::BuildLanguageListDialog(canvas);
        frame();
    }
    // Detaches the member store from the static pointer before the member is destroyed, and resets
    // the language for the next test.
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        Modules::indexLanguage = 0;
    }

    void frame() { world.advanceFrame(1.0 / 60); }
    void frames(int n) { for (int i = 0; i < n; ++i) frame(); }
    // Gives the element as last laid out, or null when there is no such object or the layout does
    // not hold it.
    const UiElement* Shown(std::string_view name) {
        SceneObject* o = dialog->findDescendant(name);
        return o ? world.system<UiSystem>()->layout().find(*o) : nullptr;
    }
    // The visible centre of an element, as a finger would aim at it.
    Vec2 Aim(std::string_view name) {
        // The y axis points up, so the visible part runs from the higher of the two lower edges to
        // the lower of the two upper ones. An entry from 100 to 160 in a view that begins at 120
        // is aimed at 140.
        const UiElement* e = Shown(name);
        EXPECT_NE(e, nullptr) << name;
        if (!e) return {};
        Rect r = e->screenRect;
        float top = std::min(r.y + r.height, e->clip.y + e->clip.height), bottom = std::max(r.y, e->clip.y);
        return {r.center().x, (top + bottom) / 2};
    }
    // Press and release fall in separate frames, so the UI handles each in its own update.
    void Tap(Vec2 p) {
        world.input().pushPointerDown(p);
        frame();
        world.input().pushPointerUp(p);
        frame();
    }
    // Only the vertical edges count, as the list scrolls up and down. A missing element counts as
    // not visible.
    bool FullyVisible(std::string_view name) {
        const UiElement* e = Shown(name);
        return e && e->screenRect.y >= e->clip.y && e->screenRect.y + e->screenRect.height <= e->clip.y + e->clip.height;
    }
    // The clips the shared sound players are playing now.
    std::vector<ClipRef> Playing() {
        std::vector<ClipRef> out;
        // The players are kept as handles, and one whose object is gone resolves to null and is
        // skipped.
        for (Handle h : Modules::audioSource)
            if (SceneObject* o = world.resolve(h); o && o->getComponent<AudioSource>()->isPlaying())
                out.push_back(o->getComponent<AudioSource>()->clip);
        return out;
    }
    bool IsPlaying(const ClipRef& clip) {
        std::vector<ClipRef> now = Playing();
        return std::find(now.begin(), now.end(), clip) != now.end();
    }
    float BoxScale() { return dialog->findChild("Box")->transform().localScale().x; }

    // Declared first because the services and the feedback setup take it in their constructors;
    // members are destroyed in reverse order, so both are gone before the world is.
    World world;
    PresentationServices services{world, true};
    RunFeedbackSetup feedback{world};  // the shared players
    PreferenceStore store;
    SceneObject* dialog = nullptr;
    Text* menuText = nullptr;
};

TEST_F(LanguageListDialog, OpensWithAPopAndListsEveryLanguageInItsOwnNameAndPicture) {
    EXPECT_FALSE(dialog->activeSelf()) << "built closed";
    OpenLanguageList(dialog);
    // Two frames are a thirtieth of a second, early enough to catch the opening still under way.
    frames(2);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(dialog->getComponent<Animator>()->currentStateName(), "Opening");
    EXPECT_LT(BoxScale(), 0.8f) << "the box starts small";
    EXPECT_TRUE(IsPlaying(Modules::audioButton)) << "the button's click";
    EXPECT_TRUE(IsPlaying(Modules::audioShowMessage)) << "and the dialog sound over it";
    // The full width is 400, so a scale under 0.8 must show as less than 320 in the layout too.
    EXPECT_LT(Shown("Box")->screenRect.width, 0.8f * 400) << "what is drawn follows the animation";
    frames(20);
    EXPECT_FLOAT_EQ(BoxScale(), 1);
    EXPECT_FLOAT_EQ(Shown("Box")->screenRect.width, 400);

    EXPECT_EQ(dialog->findDescendant("TextTitle")->getComponent<Text>()->text(), "LANGUAGE");
    const AllLanguages& all = AllLanguages::Instance();
    SpriteLibrary& sprites = SpriteLibrary::of(world);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        std::string code(AllLanguages::listLangShort[static_cast<size_t>(lang)]);
        // The first language uses the template row itself, which keeps the plain name Item; the
        // other rows add their code, as in Item.JP.
        SceneObject* entry = dialog->findDescendant(lang == 0 ? "Item" : "Item." + code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->findChild("Name")->getComponent<Text>()->text(), all.listLanguage[static_cast<size_t>(lang)]);
        EXPECT_EQ(entry->findChild("Name")->getComponent<Text>()->font, code + ".A");
        const std::string& picture = entry->findChild("Avatar")->getComponent<Image>()->sprite;
        EXPECT_EQ(picture, "lang." + code);
        EXPECT_NE(sprites.find(picture), nullptr) << picture;
    }
}

TEST_F(LanguageListDialog, DraggingScrollsTheListToItsLastEntryAndOpeningAgainStartsAtTheTop) {
    OpenLanguageList(dialog);
    frames(20);
    EXPECT_TRUE(FullyVisible("Item"));
    EXPECT_FALSE(FullyVisible("Item.VN")) << "eleven entries do not fit the view";
    Vec2 from = Aim("Item.RU");
    world.input().pushPointerDown(from);
    frame();
    // Ten moves of 50, each in its own frame, drag the content up by 500 in all, which is more
    // than the list can scroll.
    for (int i = 1; i <= 10; ++i) {
        world.input().pushPointerMove(from + Vec2{0, 50.0f * i});
        frame();
    }
    world.input().pushPointerUp(from + Vec2{0, 500});
    // One second for the list to spring back before its resting place is checked.
    frames(60);
    EXPECT_TRUE(FullyVisible("Item.VN")) << "dragged up past the end, it springs back to the last entry";
    EXPECT_FALSE(FullyVisible("Item"));
    EXPECT_EQ(Modules::indexLanguage, 0) << "a drag chooses nothing";

    // Switched off directly, without the closing animation, so the scroll position has to be reset
    // by the next opening.
    dialog->setActive(false);
    OpenLanguageList(dialog);
    frames(20);
    EXPECT_TRUE(FullyVisible("Item"));
}

TEST_F(LanguageListDialog, TappingAnEntrySwitchesRelabelsSavesAndCloses) {
    OpenLanguageList(dialog);
    frames(20);
    EXPECT_EQ(menuText->text(), "PLAY");
    // Normalized position 0 is the bottom of the list, which brings JP, the eighth entry, into
    // view. The frame after it updates the layout that Aim reads.
    dialog->findDescendant("ScrollView")->getComponent<ScrollRect>()->setNormalizedPosition({0, 0});
    frame();
    Tap(Aim("Item.JP"));
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "JP");
    EXPECT_EQ(menuText->text(), "プレイ") << "the open views follow at once";
    EXPECT_TRUE(IsPlaying(Modules::audioButton));
    // The choice takes effect at once, but the dialog is still active here and goes only when this
    // animation has run.
    EXPECT_EQ(dialog->getComponent<Animator>()->currentStateName(), "Closing");
    frames(15);
    EXPECT_FALSE(dialog->activeSelf()) << "the closing transition ends by deactivating it";

    OpenLanguageList(dialog);
    frame();
    EXPECT_EQ(dialog->findDescendant("TextTitle")->getComponent<Text>()->text(), "言語");
    const MessageListLanguage& list = *dialog->getComponent<MessageListLanguage>();
    // The colour is optional, so it must be known to be set before the comparisons dereference it.
    ASSERT_TRUE(list.colorCurrentEntry);
    EXPECT_EQ(dialog->findDescendant("Item.JP")->getComponent<Image>()->color, *list.colorCurrentEntry)
        << "the language in use stands out";
    for (const char* other : {"Item", "Item.RU", "Item.VN"})
        EXPECT_NE(dialog->findDescendant(other)->getComponent<Image>()->color, *list.colorCurrentEntry) << other;
}

TEST_F(LanguageListDialog, BackKeyCloseButtonAndOutsideTapCloseItWithoutAChoice) {
    auto backKey = [&] {
        world.input().pushKeyDown(Key::Escape);
        frame();
        world.input().pushKeyUp(Key::Escape);
    };
    auto closeButton = [&] { Tap(Aim("ButtonClose")); };
    // A point at mid-width and 30 above the bottom edge of the screen, clear of the box.
    auto outside = [&] { Tap({240, 30}); };
    // Each lambda has a type of its own, so they are wrapped in std::function to fit in one list.
    for (const auto& close : {std::function<void()>(backKey), std::function<void()>(closeButton), std::function<void()>(outside)}) {
        OpenLanguageList(dialog);
        frames(20);
        close();
        frames(15);
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_EQ(Modules::indexLanguage, 0);
    }
    // Closing twice leaves nothing behind that would close it again on the next opening.
    OpenLanguageList(dialog);
    frames(20);
    closeButton();
    // The second tap lands while the closing animation still runs. If it left a close request
    // behind, the dialog opened next would shut again within the 30 frames given to it.
    closeButton();
    frames(15);
    OpenLanguageList(dialog);
    frames(30);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(dialog->getComponent<Animator>()->currentStateName(), "Open");

    Modules::volumeAction = 0;
    frames(120);  // every earlier sound has ended
    OpenLanguageList(dialog);
    frames(2);
    EXPECT_TRUE(Playing().empty()) << "no sound while the game sounds are off";
    frames(20);
    backKey();
    EXPECT_TRUE(Playing().empty());
}

// An entry is taken whole or not at all: RU has a usable mark but a colour not in the #rrggbb
// form, so its mark is replaced along with its band. The fallback is the language's short code on
// a single band.
TEST(LanguageIcons, BandsAndMarkAreDrawnAndABrokenEntryFallsBackToItsCode) {
    testing_support::TempDir dir;
    std::filesystem::path file = dir.path() / "icons.json";
    // The stream is a temporary, so it is closed at the end of this statement and the file is
    // complete when it is loaded.
    std::ofstream(file) << R"({"EN": {"mark": "En", "bands": ["#ff0000", "#00ff00", "#0000ff"]},
                              "RU": {"mark": "Ру", "bands": ["red"]}, "JP": {"mark": "日", "bands": []}})";
    std::vector<content::LanguageIcon> icons = content::LoadLanguageIcons(file);
    ASSERT_EQ(icons.size(), static_cast<size_t>(kLanguageCount));
    EXPECT_EQ(icons[0].bands.size(), 3u);
    for (int broken : {1, 7, 10}) {  // a bad colour, no bands, absent
        EXPECT_EQ(icons[static_cast<size_t>(broken)].mark, AllLanguages::listLangShort[static_cast<size_t>(broken)]);
        EXPECT_EQ(icons[static_cast<size_t>(broken)].bands.size(), 1u);
    }

    World world;
    PresentationServices services(world, true);
    // Three bands share 64 rows, about 21 each, so rows 10, 32 and 54 each lie well inside one.
    // Column 4 is left of the mark.
    Picture p = content::DrawLanguageIcon(icons[0], 0, services.text());
    ASSERT_EQ(p.width, 96);
    ASSERT_EQ(p.height, 64);
    EXPECT_EQ(p.pixel(4, 10), (Color{1, 0, 0, 1})) << "top band";
    EXPECT_EQ(p.pixel(4, 32), (Color{0, 1, 0, 1})) << "middle band";
    EXPECT_EQ(p.pixel(4, 54), (Color{0, 0, 1, 1})) << "bottom band";
    EXPECT_EQ(p.pixel(0, 0).a, 0) << "rounded corners";
    int light = 0;
    // Looks only at the middle, where the mark stands. Red, green and blue bands each lack red or
    // green, so a pixel high in both can only belong to the mark.
    for (int y = 16; y < 48; ++y)
        for (int x = 30; x < 66; ++x) light += p.pixel(x, y).r > 0.8f && p.pixel(x, y).g > 0.8f ? 1 : 0;
    EXPECT_GT(light, 40) << "the white mark is written over the green band";
    // With no file at all the entries still come back, each with its code as the mark.
    EXPECT_EQ(content::LoadLanguageIcons(dir.path() / "absent.json")[6].mark, "SA");
}

}  // namespace
