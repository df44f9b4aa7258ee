// The character page as built for the game, on a small world with the whole
// catalogue: the lists built one entry a physics step and scrolled to the one
// in use, what buying charges and saves, what a refusal leaves untouched, the
// try by video, and the hoverboard preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/CharacterListSetup.h"
#include "ui/HeroPageLayout.h"
#include "content/TrackSetup.h"
#include "core/Advertising.h"
#include "core/ModulesFixture.h"
#include "hero/HeroController.h"
#include "effects/ChangeImageClick.h"
#include "lang/AllLanguages.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/ServiceSlot.h"
#include "platform/data/ContentFolder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PageConstructHero.h"

namespace {
// Stands in for the ad service: no video runs, the completion callback is only kept, and the test
// ends the video itself by calling pending with true or false. A second request replaces the
// callback kept from the first.
class RewardedAds : public Advertising {
public:
    void ShowMediationReward(std::function<void(bool)> completed) override { pending = std::move(completed); }
    std::function<void(bool)> pending;
};

class HeroPage : public ModulesFixture {
protected:
    // The order matters: the world is made current and gets its layers and animation before
    // content is built in it, and the ad service is installed before a test can press the try
    // button. The page's handle goes into Modules, the state shared with the game code.
    void SetUp() override {
        ModulesFixture::SetUp();
        world.makeCurrent();
        content::DefineGameLayers();
        world.addSystem<engine::AnimationSystem>();
        engine::ServiceSlot<Advertising>::install(&ads);
        content::SpawnCharacterList(world, engine::contentPath("powerups/tuning.json"));
        root = &content::BuildHeroPage(world);
        Modules::containHeroConstruct = root->handle();
        Step(1);  // the catalogue publishes its lists
    }
    // The service slot and the Modules lists are static and outlive the fixture. The slot points
    // at the member ads, so it is emptied before that member is destroyed, and the lists are
    // cleared so that the next test starts without entries from this world.
    void TearDown() override {
        engine::ServiceSlot<Advertising>::install(nullptr);
        Modules::listHeroUse.clear();
        Modules::listSkisUse.clear();
        ModulesFixture::TearDown();
    }
    // Activates the page, starts it and steps until both lists stand, giving up after 60 frames,
    // which is one second. A failed ASSERT here leaves only this helper, not the calling test.
    void Open() {
        root->setActive(true);
        page = PageConstructHero::Find();
        ASSERT_NE(page, nullptr);
        page->CallStart();
        for (int i = 0; i < 60 && !page->ListsBuilt(); ++i) Step(1);
        ASSERT_TRUE(page->ListsBuilt());
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.advanceFrame(1.0 / 60);
    }
    // Finds the object anywhere below the page root by name and clicks its button directly,
    // without pointer or layout. An unknown name fails the test instead of dereferencing null.
    void Click(const std::string& name) {
        engine::SceneObject* o = root->findDescendant(name);
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<engine::Button>()->click();
    }
    // Returns the codes of the direct children whose highlight is open, in child order. Comparing
    // the whole list with one code proves both that the right entry is lit and that no second one
    // is.
    std::vector<std::string> Lit(engine::SceneObject* content) const {
        std::vector<std::string> codes;
        for (size_t i = 0; i < content->childCount(); ++i)
            if (auto* c = content->child(i)->getComponent<ChangeImageClick>(); c && c->IsOpen()) codes.push_back(c->codeObject);
        return codes;
    }
    static std::string Text(const char* table) { return AllLanguages::Instance().Text(table, 0); }

    engine::World world;
    RewardedAds ads;
    engine::SceneObject* root = nullptr;
    PageConstructHero* page = nullptr;
};

TEST_F(HeroPage, OpensOnTheCharacterInUseBuildingOneEntryAStepAndScrollingToIt) {
    // Set before the page starts, because the start is what picks the entry to light and to scroll
    // to.
    Modules::codeHeroUse = "006";
    Modules::listHeroUnlock = {"001", "006"};
    root->setActive(true);
    page = PageConstructHero::Find();
    page->CallStart();
    // Progress is measured in fixed time, since a rendered frame may hold no physics step or more
    // than one.
    const double step = world.time().fixedDeltaTime(), start = world.time().fixedTime();
    size_t built = 0;
    for (int frame = 0; frame < 120 && !page->ListsBuilt(); ++frame) {
        Step(1);
        built = page->contentHero->childCount();
        // The added half absorbs rounding in the division: after three steps the quotient may come
        // out just under 3, the limit is then about 3.5, so three entries pass and four fail.
        const double steps = (world.time().fixedTime() - start) / step + 0.5;
        EXPECT_LE(static_cast<double>(built), steps) << "one entry a physics step";
    }
    EXPECT_EQ(built, 7u);
    EXPECT_EQ(Lit(page->contentHero), std::vector<std::string>{"006"});
    EXPECT_EQ(page->textValueHero->text(), Text("heroSelected"));
    // Index 5 belongs to code 006, as the scroll values count from zero.
    EXPECT_FLOAT_EQ(page->contentHero->getComponent<engine::RectTransform>()->anchoredPosition.x, page->valueScrollHero[5]);
    EXPECT_LT(page->valueScrollHero[5], 0) << "the sixth entry lies past the view's right edge";
    EXPECT_TRUE(page->panelBuyHero->activeSelf());
    EXPECT_FALSE(page->panelBuySkis->activeSelf());
}

// One row of the purchase test. The pointers lead to the static Modules fields that the tab
// changes, so the same test body reads the character's or the hoverboard's state; the last two
// members are the keys these are saved under.
struct Purchase {
    const char* tab;
    const char* entry;
    const char* button;
    const char* code;
    int price;
    std::string* inUse;
    std::vector<std::string>* unlocked;
    const char* savedInUse;
    const char* savedUnlocked;
};

class HeroPagePurchases : public HeroPage, public ::testing::WithParamInterface<Purchase> {};

TEST_P(HeroPagePurchases, ExactlyThePriceBuysAndSavesOneCoinLessChangesNothing) {
    const Purchase& p = GetParam();
    // One coin short, 19999 for a price of 20000, to test the exact limit.
    Modules::totalCoin = p.price - 1;
    Open();
    Click(p.tab);
    Step(30);
    Click(p.entry);
    Click(p.button);
    EXPECT_EQ(Modules::totalCoin, p.price - 1);
    EXPECT_EQ(*p.inUse, "001");
    EXPECT_EQ(p.unlocked->size(), 1u);
    // Nothing may have been written under the key: a refusal must not save even the unchanged
    // choice.
    EXPECT_EQ(Stored(p.savedInUse), "<absent>");
    const engine::Text* label = std::string(p.tab) == "ButtonTabHero" ? page->textValueHero : page->textValueSkis;
    EXPECT_EQ(label->text(), Text("heroNotEnough"));
    Modules::totalCoin = p.price;
    Click(p.button);  // pressed while the error shows: waits
    EXPECT_EQ(Modules::totalCoin, p.price);
    // 65 frames are about 1.08 seconds, just past the second for which the error stays.
    Step(65);
    EXPECT_EQ(label->text(), std::to_string(p.price)) << "the price comes back after a second";
    Click(p.button);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(*p.inUse, p.code);
    EXPECT_EQ(label->text(), Text("heroSelected"));
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the main page rebuilds its hero";
    // The next launch reads what was saved.
    ModulesFields().loadAll(StartValues());
    // The start values have just overwritten the fields in memory, so what the checks below find
    // can only have come from the store.
    Modules::LoadDataSave();
    EXPECT_EQ(*p.inUse, p.code);
    EXPECT_NE(std::find(p.unlocked->begin(), p.unlocked->end(), p.code), p.unlocked->end());
    EXPECT_EQ(Modules::totalCoin, 0);
}
// The entry name and the code in a row must name the same item, as ItemHero003 and 003 do, since
// the test clicks the one and expects the other.
INSTANTIATE_TEST_SUITE_P(
    Tabs, HeroPagePurchases,
    ::testing::Values(Purchase{"ButtonTabHero", "ItemHero003", "ButtonCoinHero", "003", 20000, &Modules::codeHeroUse,
                               &Modules::listHeroUnlock, "SaveBodyHero", "SaveHeroUnlock"},
                      Purchase{"ButtonTabSkis", "ItemSkis005", "ButtonCoinSkis", "005", 20000, &Modules::codeSkisUse,
                               &Modules::listSkisUnlock, "SaveSkisHero", "SaveSkisUnlock"}));

TEST_F(HeroPage, ALockedCharacterIsOnlyPreviewedAndATryLastsUntilTheNextLaunch) {
    Modules::totalCoin = 0;
    Open();
    Click("ItemHero004");
    EXPECT_EQ(page->codeHeroChoose, "004");
    EXPECT_EQ(Modules::codeHeroUse, "001") << "previewing chooses nothing";
    EXPECT_EQ(page->textValueHero->text(), "25000");
    EXPECT_TRUE(page->buttonTryHero->activeSelf());
    Click("ButtonTryHero");
    // A kept callback proves that the button asked for a video; calling an empty one below would
    // throw.
    ASSERT_TRUE(ads.pending);
    ads.pending(false);  // skipped
    EXPECT_EQ(Modules::codeHeroUse, "001");
    // The skipped video gave nothing, so the try has to be asked for again, which puts a new
    // callback in pending.
    Click("ButtonTryHero");
    ads.pending(true);
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Stored("SaveBodyHero"), "<absent>") << "a try is not saved";
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    // Tried, not bought: the button still asks the price, and too few coins still buy nothing.
    EXPECT_EQ(page->textValueHero->text(), "25000");
    Click("ButtonCoinHero");
    EXPECT_EQ(page->textValueHero->text(), Text("heroNotEnough"));
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    // Back to the start values and then the store: the try was never written there, so the
    // character in use is 001 again.
    ModulesFields().loadAll(StartValues());
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::codeHeroUse, "001");
}

TEST_F(HeroPage, TheHoverboardPreviewRidesOneBoardAndTakesOffTheMenuProps) {
    Open();
    engine::SceneObject* preview = page->Preview();
    ASSERT_NE(preview, nullptr);
    Click("ButtonTabSkis");
    Step(30);
    // Two boards are chosen in a row, so that a first board left on the preview would be counted
    // as a second one below.
    Click("ItemSkis007");
    Click("ItemSkis002");
    std::vector<engine::SceneObject*> boards;
    // A std::function, because the lambda calls itself by name. It walks the whole tree below the
    // preview, so a board is found at whatever depth it hangs.
    std::function<void(engine::SceneObject&)> find = [&](engine::SceneObject& o) {
        if (o.name() == "Skis") boards.push_back(&o);
        for (size_t i = 0; i < o.childCount(); ++i) find(*o.child(i));
    };
    find(*preview);
    EXPECT_EQ(boards.size(), 1u);
    EXPECT_EQ(page->codeSkisChoose, "002");
    EXPECT_EQ(Lit(page->contentSkis), std::vector<std::string>{"002"});
    for (engine::SceneObject* prop : preview->getComponent<HeroController>()->listObjectHide)
        EXPECT_FALSE(prop->activeSelf()) << prop->name();
}

}  // namespace
