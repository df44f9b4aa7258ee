// The mystery-box page as built for the game, on a small world: the odds of
// its five rewards, their rounding and caps, the boxes counted down one tap at
// a time, the reward saved by the time it shows, and where the last tap leads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/ModulesFixture.h"
#include "lang/AllLanguages.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/ItemBonusInformation.h"
#include "ui/MysteryBoxPageLayout.h"
#include "ui/MysteryBoxRewards.h"
#include "ui/PageOpenMysteryBox.h"

namespace {
using M = Modules;

class MysteryBoxPage : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.makeCurrent();
        world.addSystem<engine::UiSystem>();
        engine::Random::global().seed(11);
        box = &content::BuildMysteryBoxPage(world);
        M::containOpenBox = box->handle();
        results = &world.createObject("ContainAchievement");
        shop = &world.createObject("ContainShopItem");
        for (engine::SceneObject* root : {results, shop}) root->setActive(false);
        M::containAchievement = results->handle();
        M::containShopItem = shop->handle();
        box->setActive(true);
        page = PageOpenMysteryBox::Find();
        ASSERT_NE(page, nullptr);
    }
    void Step(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) world.advanceFrame(1.0 / 60);
    }
    // Every reward gives exactly `amount`.
    void EveryRewardGives(float amount) {
        for (engine::SceneObject* model : page->listItemBonus)
            model->getComponent<ItemBonusInformation>()->valueItem = {amount, amount};
    }
    // A tap that opens the box, and the time until the reward shows and taps are taken again.
    void OpenOne() {
        page->TapScene();
        Step(1.05f);
    }
    static std::string Name(int row) { return LangEntry(AllLanguages::Instance().Row("otherNameItemBonus", row), 0); }

    engine::World world;
    engine::SceneObject *box = nullptr, *results = nullptr, *shop = nullptr;
    PageOpenMysteryBox* page = nullptr;
};

// 40, 20, 15, 15 and 10 in a hundred: every whole draw, then many seeded
// boxes, each share within four standard deviations of its chance.
TEST_F(MysteryBoxPage, RewardsComeAtTheirOddsAndInTheirRanges) {
    struct Odds {
        const char* name;
        int draws;  // of the hundred whole draws
    };
    const Odds table[] = {{"coins", 40}, {"keys", 20}, {"hoverboards", 15}, {"headStarts", 15}, {"scoreBoosters", 10}};
    std::map<int, int> byDraw;
    for (int r = 0; r < 100; ++r) ++byDraw[MysteryBoxRewardIndex(r)];
    constexpr int kBoxes = 4000;
    std::map<int, int> seen;
    for (int i = 0; i < kBoxes; ++i) {
        M::totalCoin = M::totalKey = M::totalSkis = M::totalHeadStart = M::totalScoreBooster = 0;
        page->CallStart();
        page->CreateItemBonus();
        world.advanceFrame(1.0 / 60);  // the models of the box before are removed at a frame's end
        const PageOpenMysteryBox::Reward& r = page->lastReward();
        ++seen[r.index];
        const engine::Vec2 range = page->listItemBonus[static_cast<size_t>(r.index)]
                                       ->getComponent<ItemBonusInformation>()->valueItem;
        if (r.index == 0) {
            EXPECT_EQ(r.amount % 100, 0) << r.amount;
            EXPECT_GE(r.amount, 100);
            EXPECT_LE(r.amount, std::lround(range.y / 100) * 100);
            EXPECT_EQ(M::totalCoin, r.amount);
        } else {
            EXPECT_GE(r.amount, range.x);
            EXPECT_LE(r.amount, range.y);
        }
    }
    for (size_t i = 0; i < std::size(table); ++i) {
        const int index = static_cast<int>(i);
        EXPECT_STREQ(MysteryBoxRewards()[i].name, table[i].name);
        EXPECT_EQ(byDraw[index], table[i].draws) << table[i].name;
        const double p = table[i].draws / 100.0, expected = p * kBoxes, sd = std::sqrt(kBoxes * p * (1 - p));
        EXPECT_NEAR(seen[index], expected, 4 * sd) << table[i].name;
    }
}

// Coins in whole hundreds of at least 100 (a half to the even hundred); the
// capped goods stop at their caps while the title shows what was drawn.
TEST_F(MysteryBoxPage, PaidRewardsAreRoundedAndCappedAndTitledWithTheDrawnAmount) {
    struct Pay {
        int index, drawn, shown;
        int* total;
        int before, after;
    };
    const Pay table[] = {
        {0, 50, 100, &M::totalCoin, 0, 100},        {0, 149, 100, &M::totalCoin, 0, 100},
        {0, 151, 200, &M::totalCoin, 0, 200},       {0, 250, 200, &M::totalCoin, 0, 200},
        {0, 350, 400, &M::totalCoin, 1000, 1400},   {1, 3, 3, &M::totalKey, 2, 5},
        {2, 3, 3, &M::totalSkis, 9998, 9999},       {3, 5, 5, &M::totalHeadStart, 9, 10},
        {4, 5, 5, &M::totalScoreBooster, 6, 7},
    };
    for (const Pay& p : table) {
        *p.total = p.before;
        EXPECT_EQ(M::PayReward(p.index, p.drawn), p.shown) << p.index << " " << p.drawn;
        EXPECT_EQ(*p.total, p.after) << p.index << " " << p.drawn;
    }
    EveryRewardGives(3);
    M::totalSkis = 9998;
    M::totalHeadStart = 9;
    M::totalScoreBooster = 6;
    std::map<int, std::string> titles;
    for (int i = 0; i < 200 && titles.size() < 5; ++i) {
        page->CallStart();
        page->CreateItemBonus();
        titles[page->lastReward().index] = page->textTitleItem->text();
    }
    EXPECT_EQ(titles[0], "100 " + Name(0)) << "3 coins are paid as 100";
    EXPECT_EQ(titles[1], "3 " + Name(1));
    EXPECT_EQ(titles[2], "3x " + Name(2));
    EXPECT_EQ(titles[3], "3x " + Name(3));
    EXPECT_EQ(titles[4], "3x " + Name(4));
    EXPECT_EQ(M::totalSkis, 9999);
    EXPECT_EQ(M::totalHeadStart, 10);
    EXPECT_EQ(M::totalScoreBooster, 7);
}

// Three boxes of a run: "3", "2", "1" as each is prepared; a tap during the
// opening is ignored; each reward is in the save as soon as it shows; the
// tap after the third reward leads to the results.
TEST_F(MysteryBoxPage, ARunsBoxesOpenOneAtATimeThenTheResultsFollow) {
    M::totalMysteryBox = 3;
    M::nextPageOpenBox = "ShowAchievement";
    page->CallStart();
    for (const char* left : {"3", "2", "1"}) {
        EXPECT_EQ(page->textBox->text(), left);
        EXPECT_FALSE(page->textTitleItem->object().activeSelf());
        EXPECT_EQ(page->textStatus->text(), AllLanguages::Instance().Text("otherTapOpen", 0));
        page->TapScene();
        Step(0.3f);
        page->TapScene();  // too early: the box is still opening
        EXPECT_FALSE(page->isOpenDone());
        Step(0.3f);
        ASSERT_TRUE(page->isOpenDone()) << "shown half a second after the tap";
        EXPECT_NE(page->shownItemBonus(), nullptr);
        EXPECT_TRUE(page->textTitleItem->object().activeSelf());
        const std::pair<const char*, int*> saved[] = {{"SaveCoin", &M::totalCoin},
                                                      {"SaveKey", &M::totalKey},
                                                      {"SaveSkis", &M::totalSkis},
                                                      {"SaveHeadStart", &M::totalHeadStart},
                                                      {"SaveScoreBooster", &M::totalScoreBooster}};
        const auto& [key, total] = saved[page->lastReward().index];
        EXPECT_EQ(Stored(key), std::to_string(*total)) << "saved by the time it shows";
        page->TapScene();
        EXPECT_TRUE(page->isOpenDone()) << "taps wait a whole second after the one that opened the box";
        Step(0.5f);
        page->TapScene();
    }
    EXPECT_EQ(M::totalMysteryBox, 0);
    EXPECT_TRUE(results->activeSelf());
    EXPECT_FALSE(box->activeSelf());
}

// A box bought in the shop: "0" boxes, one reward, back to the shop, by the back key as by a tap.
TEST_F(MysteryBoxPage, ABoughtBoxReturnsToTheShopAndTheBackKeyActsAsATap) {
    M::totalMysteryBox = 0;
    M::nextPageOpenBox = "ShopItems";
    page->CallStart();
    EXPECT_EQ(page->textBox->text(), "0");
    auto back = [&] {
        world.input().pushKeyDown(engine::Key::Escape);
        Step(1.0f / 60);
        world.input().pushKeyUp(engine::Key::Escape);
        Step(1.0f / 60);
    };
    back();
    Step(1.05f);
    ASSERT_TRUE(page->isOpenDone()) << "the back key opened the box";
    EXPECT_GE(page->lastReward().index, 0);
    back();
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(results->activeSelf());
}

// A next page that is neither the results nor the shop would leave the
// player on no page at all: the results follow, as after a run.
TEST_F(MysteryBoxPage, AnUnknownNextPageStillLeavesToTheResults) {
    M::nextPageOpenBox = "Elsewhere";
    page->CallStart();
    OpenOne();
    page->TapScene();
    EXPECT_TRUE(results->activeSelf());
    EXPECT_FALSE(box->activeSelf());
}

}  // namespace
