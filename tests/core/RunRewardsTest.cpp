/*
 * Runs rewards through the static functions of Modules and compares the running totals, the saved
 * keys and the message panels with fixed expectations. The first fixture builds the panels in its
 * own world and hands them to Modules as handles, so a call under test changes the same objects
 * that the test then reads. Totals live in static members, which is why tests set them or note
 * their value before a call. The second fixture covers the helpers that hang an item model on a
 * hero's bone, find it again, hide it, remove it and set layers on the object tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModulesFixture.h"
#include "core/ItemAddHero.h"
#include "platform/core/Random.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// GoogleTest makes a new fixture object, and so a new world, for each test, while the handles in
// Modules are static and stay behind. SetUp therefore fills them again every time, after the base
// fixture has done its own part. The order of listIconBonus matters, because the reward kind is
// the index into it.
class RunRewards : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        Modules::panelBonus = Panel("PanelBonus").handle();
        Modules::panelTextEffectWinLose = Panel("WinLose").handle();
        Modules::listIconBonus = {"IconCoin", "IconKey", "IconSkis", "IconHeadStart", "IconBooster"};
    }
    // Empties the handles so that the next test does not start with references into a world that
    // is gone.
    void TearDown() override {
        Modules::panelBonus = Modules::panelTextEffectWinLose = {};
        ModulesFixture::TearDown();
    }
    // A message panel: an icon, then the holder of three texts.
    engine::SceneObject& Panel(const char* name) {
        engine::SceneObject& p = world.createObject(name);
        p.createChild("Icon").addComponent<engine::Image>();
        engine::SceneObject& texts = p.createChild("Texts");
        for (const char* t : {"Text0", "Text1", "Text2"}) texts.createChild(t).addComponent<engine::Text>();
        // Panels start hidden, so a panel found active later was opened by the call under test.
        p.setActive(false);
        return p;
    }
    // The icon is created before the texts, so child(1) is the holder and i picks Text0 to Text2.
    // There is no null check: the panel handle must be set.
    engine::SceneObject* PanelText(engine::Handle panel, size_t i) { return Modules::Resolve(panel)->child(1)->child(i); }
    std::string Shown(engine::Handle panel, size_t i) { return PanelText(panel, i)->getComponent<engine::Text>()->text(); }

    engine::World world;
};

struct RewardCase {
    int kind, owned, value, expectedTotal;
    const char* savedKey;
};

// Returns a reference, so one expression both sets the starting amount and reads the result. Kind
// 4 is served by the default branch, as would be any number outside 0 to 3.
int& Total(int kind) {
    switch (kind) {
        case 0: return Modules::totalCoin;
        case 1: return Modules::totalKey;
        case 2: return Modules::totalSkis;
        case 3: return Modules::totalHeadStart;
        default: return Modules::totalScoreBooster;
    }
}

TEST_F(RunRewards, RewardsAreRoundedCappedSavedAndShown) {
    // Coins are expected in whole hundreds, at least 100, with halves going to the even hundred:
    // 150 gives 200, 250 also gives 200, 350 gives 400 and 30 is lifted to 100. The other kinds
    // add up until a ceiling: 10 + 15 = 25 keys, 9990 + 15 stops at 9999, 0 + 12 stops at 10 and 3
    // + 9 stops at 7.
    const std::vector<RewardCase> cases{
        {0, 0, 30, 100, "SaveCoin"},      {0, 0, 150, 200, "SaveCoin"},  {0, 0, 250, 200, "SaveCoin"},
        {0, 0, 350, 400, "SaveCoin"},     {0, 0, 1049, 1000, "SaveCoin"}, {1, 10, 15, 25, "SaveKey"},
        {2, 9990, 15, 9999, "SaveSkis"},  {3, 0, 12, 10, "SaveHeadStart"}, {4, 3, 9, 7, "SaveScoreBooster"},
    };
    for (const RewardCase& c : cases) {
        Total(c.kind) = c.owned;
        Modules::BonusMissionsChallenge(c.kind, "", c.value);
        EXPECT_EQ(Total(c.kind), c.expectedTotal) << c.kind << " " << c.value;
        EXPECT_TRUE(store.has(c.savedKey)) << c.savedKey;
        engine::SceneObject* panel = Modules::Resolve(Modules::panelBonus);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(panel->findChild("Icon")->getComponent<engine::Image>()->sprite, Modules::listIconBonus[c.kind]);
        // For coins the panel shows the rounded amount, which equals the total here because every
        // coin case starts from 0. Other kinds show the amount asked for, even when the ceiling
        // cuts it: 9990 + 15 adds 9 but still reads x15.
        int shown = c.kind == 0 ? c.expectedTotal : c.value;
        EXPECT_EQ(Shown(Modules::panelBonus, 1), "x" + std::to_string(shown));
        EXPECT_FALSE(PanelText(Modules::panelBonus, 2)->activeSelf());  // empty title hidden
    }
}

TEST_F(RunRewards, WelcomeBonusAddsTheHoverboardOnlyWhenNotOwned) {
    // The first pass lacks board 002 and the second already has it. Both must end with the same
    // two entries, so a second grant may not add a duplicate.
    for (bool owned : {false, true}) {
        Modules::totalCoin = 0;
        Modules::listSkisUnlock = owned ? std::vector<std::string>{"001", "002"} : std::vector<std::string>{"001"};
        Modules::ShowBonusFirst();
        EXPECT_EQ(Modules::totalCoin, 5000);
        EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
        EXPECT_EQ(Modules::bonusFirst, 1);
        EXPECT_TRUE(store.has("SaveCoin"));
    }
}

TEST_F(RunRewards, VideoGiftDrawsWithinItsRangeAndIgnoresUnknownKinds) {
    // A fixed seed makes the fifty draws the same on every run.
    engine::Random::global().seed(11);
    for (int i = 0; i < 50; ++i) {
        Modules::itemBonusViewAds = "Skis";
        // The totals keep growing through the loop, so each draw is measured as a difference from
        // the amount just before it.
        int before = Modules::totalSkis;
        Modules::RewardKeysSkis();
        EXPECT_GE(Modules::totalSkis - before, 1);
        EXPECT_LE(Modules::totalSkis - before, 2);
        Modules::itemBonusViewAds = "Key";
        before = Modules::totalKey;
        Modules::RewardKeysSkis();
        EXPECT_EQ(Modules::totalKey - before, 1);
    }
    Modules::itemBonusViewAds = "Coins";
    int keys = Modules::totalKey, skis = Modules::totalSkis;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::totalSkis, skis);
}

TEST_F(RunRewards, MultiplayerBannerPaysOnlyAWinWithBonusAndTitle) {
    // The unpaid call comes first, while the coins are still 0, so the later total of 300 can come
    // from the second call alone.
    Modules::ShowMessageWinLose(0, "", 0);
    EXPECT_FALSE(PanelText(Modules::panelTextEffectWinLose, 1)->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 0);
    Modules::ShowMessageWinLose(0, "Winner", 300);
    EXPECT_TRUE(PanelText(Modules::panelTextEffectWinLose, 2)->activeSelf());
    EXPECT_EQ(Shown(Modules::panelTextEffectWinLose, 1), "Winner");
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // wording after the amount is left open.
    EXPECT_EQ(Shown(Modules::panelTextEffectWinLose, 2).rfind("+300 ", 0), 0u);
    EXPECT_EQ(Modules::totalCoin, 300);
    EXPECT_EQ(Stored("SaveCoin"), "300") << "the prize is saved at once";
}

// A hero with a bone per character and an item naming the bone of one character.
class ModelHelpers : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        hero = &world.createObject("Hero");
        engine::SceneObject& body = hero->createChild("Body");
        body.createChild("Spine").createChild("HandRight");
        body.createChild("FootLeft");
        item = &world.createObject("ItemMagnet");
        item->transform().setLocalScale({2, 2, 2});
        // Character 001 has a matching bone under Body, while 002 names a bone the hero lacks.
        // This gives one entry that can succeed and one that must fail at the bone search.
        item->addComponent<ItemAddHero>().setupItem = {
            {"001", "HandRight", {0, 0.5f, 0}, {0, 90, 0}, {0.5f, 1, 2}},
            {"002", "NoSuchBone", {}, {}, {1, 1, 1}},
        };
        item->setActive(false);
    }
    engine::World world;
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* item = nullptr;
};

TEST_F(ModelHelpers, ModelsAttachToTheBoneOfTheirCharacterOnly) {
    engine::SceneObject* magnet = Modules::SetModelUseItem(hero, "001", item, "Magnet", true);
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->parent()->name(), "HandRight");
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_NEAR(magnet->transform().localPosition().y, 0.5f, 1e-5);
    // The item's own scale is multiplied by the one in its set-up: 2 * 0.5 = 1 for x and 2 * 2 = 4
    // for z.
    engine::Vec3 s = magnet->transform().localScale();
    EXPECT_NEAR(s.x, 1, 1e-5);
    EXPECT_NEAR(s.z, 4, 1e-5);
    EXPECT_EQ(Modules::SetModelUseItem(hero, "003", item, "Magnet", true), nullptr);  // not in the set-up
    EXPECT_EQ(Modules::SetModelUseItem(hero, "002", item, "Magnet", true), nullptr);  // bone missing
    // Also shows that the two failed calls left the first model in place.
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Magnet"), magnet);
    EXPECT_EQ(Modules::HideModelUseItem(hero, "Magnet"), magnet);
    EXPECT_FALSE(magnet->activeSelf());
    // Removal has to find the model although it was hidden just before, and the search must miss
    // it at once, without the world advancing.
    Modules::RemoveModelUseItem(hero, "Magnet");
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Magnet"), nullptr);
    EXPECT_EQ(Modules::HideModelUseItem(hero, "Magnet"), nullptr);
}

TEST_F(ModelHelpers, SearchIsDepthFirstPreOrderAndLayersSpreadOnRequest) {
    // Body now holds Spine (HandRight, FootLeft) and then its own FootLeft. Pre-order finishes the
    // Spine branch before it reaches the second child of Body; a search level by level would
    // return the other one.
    hero->child(0)->child(0)->createChild("FootLeft");  // deeper than Body/FootLeft, but visited first
    EXPECT_EQ(Modules::GetChildGameObject(hero, "FootLeft")->parent()->name(), "Spine");
    // The search covers descendants and leaves out the object it starts from.
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Hero"), nullptr);
    // The layer table is not part of this fixture's world, so the name may already be defined. It
    // is added only when the lookup gives a negative index.
    if (engine::Layers::index("Vexa-Hero") < 0) engine::Layers::define(8, "Vexa-Hero");
    int layer = engine::Layers::index("Vexa-Hero");
    Modules::SetLayer(hero, "Vexa-Hero", false);
    EXPECT_EQ(hero->layer(), layer);
    EXPECT_EQ(hero->child(0)->layer(), 0);
    Modules::SetLayer(hero, "Vexa-Hero", true);
    EXPECT_EQ(hero->child(0)->child(0)->child(0)->layer(), layer);
    Modules::SetLayer(hero, "NoSuchLayer", true);  // logged, nothing changes
    EXPECT_EQ(hero->layer(), layer);
}

}  // namespace
