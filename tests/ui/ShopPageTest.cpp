// The shop as built for the game, on a small world: what a purchase charges
// and saves, what it refuses and says, the upgrade price ladder, the video's
// free coins, and where each of the back button's openers leads.
#include <gtest/gtest.h>

#include <functional>

#include "core/Advertising.h"
#include "core/ModulesFixture.h"
#include "core/SaveLoadData.h"
#include "lang/AllLanguages.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBuyItem.h"
#include "ui/ButtonUpgradesItem.h"
#include "ui/BuyItemController.h"
#include "ui/MysteryBoxPageLayout.h"
#include "ui/PageOpenMysteryBox.h"
#include "ui/PageShopItems.h"
#include "ui/ShopPageLayout.h"
#include "ui/UpgradesController.h"

namespace {
// Keeps the callback instead of playing a video, so a test decides when the video ends and with
// which result.
class RewardedAds : public Advertising {
public:
    void ShowReward(std::function<void(int)> callBack) override { pending = std::move(callBack); }
    std::function<void(int)> pending;
};

// Builds the real shop and mystery box pages, with bare roots for the other two pages, since those
// are only checked for being shown. Every page but the shop starts inactive, so an active one
// later means that a click opened it.
class Shop : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.makeCurrent();
        engine::ServiceSlot<Advertising>::install(&ads);
        shop = &content::BuildShopPage(world);
        Modules::containShopItem = shop->handle();
        engine::SceneObject& openBox = content::BuildMysteryBoxPage(world);
        openBox.setActive(false);
        // The order of pushes matters: index 0 is the mystery box page, 1 the hero page and 2 the
        // achievement page, and BackCase relies on it.
        others.push_back(&openBox);
        for (const char* name : {"ContainHeroConstruct", "ContainAchievement"}) {
            engine::SceneObject& root = world.createObject(name);
            root.setActive(false);
            others.push_back(&root);
        }
        Modules::containOpenBox = others[0]->handle();
        Modules::containHeroConstruct = others[1]->handle();
        Modules::containAchievement = others[2]->handle();
        shop->setActive(true);
        page = PageShopItems::Find();
        ASSERT_NE(page, nullptr);
        // Called by hand so the page is set up before the first frame and before any click.
        page->CallStart();
        Step(1);
    }
    void TearDown() override {
        // The slot holds a plain pointer to a member of this fixture, so it is emptied before that
        // member is destroyed.
        engine::ServiceSlot<Advertising>::install(nullptr);
        ModulesFixture::TearDown();
    }
    // Frames are a sixtieth of a second, so 62 of them make about 1.03 seconds, just past a
    // message that lasts one second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.advanceFrame(1.0 / 60);
    }
    // Looks only below the shop root. The fatal ASSERT macros need a function returning void, so a
    // missing name is reported with EXPECT_NE.
    engine::SceneObject& Named(const char* name) {
        engine::SceneObject* o = shop->findDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    void Click(const char* name) { Named(name).getComponent<engine::Button>()->click(); }
    // The same label shows the owned total and, for a while, the reason for a refusal, so tests
    // read both through here.
    std::string Total(const char* row) {
        return Named(row).getComponent<BuyItemController>()->textTotal->text();
    }
    // Expected words come from the language tables, so rewording a text does not break the tests.
    static std::string Text(const char* table) { return AllLanguages::Instance().Text(table, 0); }

    engine::World world;
    RewardedAds ads;
    engine::SceneObject* shop = nullptr;
    std::vector<engine::SceneObject*> others;
    PageShopItems* page = nullptr;
};

TEST_F(Shop, TooFewCoinsChangesNothingAndSaysSoForASecond) {
    Modules::totalCoin = 1499;  // a hoverboard costs 1500
    Click("ButtonBuyHoverboard");
    EXPECT_EQ(Modules::totalCoin, 1499);
    EXPECT_EQ(Modules::totalSkis, 5);
    // A refused purchase must not write the key at all, not even with the unchanged number.
    EXPECT_EQ(Stored("SaveSkis"), "<absent>");
    EXPECT_EQ(Total("RowHoverboard"), Text("shopNotEnough"));
    Step(62);
    EXPECT_EQ(Total("RowHoverboard"), Text("shopTotal") + " 5");
}

TEST_F(Shop, ExactlyThePriceBuysAndLeavesNoCoins) {
    // Exactly the price, so a check that asked for more coins than the price would fail here.
    Modules::totalCoin = 2000;
    Click("ButtonBuyHeadStart");
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Stored("SaveCoin"), "0");
    EXPECT_EQ(Stored("SaveHeadStart"), "1");
    EXPECT_EQ(Total("RowHeadStart"), Text("shopTotal") + " 1");
    EXPECT_EQ(page->textCoin->text(), "0");
}

struct LimitCase {
    const char* button;
    const char* row;
    // Points at the static counter in Modules, which lets one test body set and read a different
    // item's count per case.
    int* total;
    int limit;
};
class OwnedLimits : public Shop, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(OwnedLimits, TheLastOneBuysTheNextIsRefusedAndCostsNothing) {
    const LimitCase& c = GetParam();
    *c.total = c.limit - 1;
    // Enough that the second click can only be refused for the limit, not for lack of coins.
    Modules::totalCoin = 100000;
    Click(c.button);
    EXPECT_EQ(*c.total, c.limit);
    // Taken after the successful purchase, so the test needs no price: the refused click must
    // leave this amount alone.
    int coins = Modules::totalCoin;
    Click(c.button);
    EXPECT_EQ(*c.total, c.limit);
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Total(c.row), Text("shopMaxNumber"));
}
INSTANTIATE_TEST_SUITE_P(Goods, OwnedLimits,
                         ::testing::Values(LimitCase{"ButtonBuyHeadStart", "RowHeadStart", &Modules::totalHeadStart, 10},
                                           LimitCase{"ButtonBuyScoreBooster", "RowScoreBooster",
                                                     &Modules::totalScoreBooster, 7},
                                           LimitCase{"ButtonBuyHoverboard", "RowHoverboard", &Modules::totalSkis, 9999}));

TEST_F(Shop, UpgradesClimbTheirPriceLadderToTheTopLevel) {
    // The price doubles from 500 at level 0 to 256000 at level 9. The last entry repeats it,
    // because the label keeps that price at level 10.
    const int expected[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
    // The ten upgrades cost 511500 together, which leaves 488500. That still covers the 256000
    // shown at the top, so the eleventh click is refused for the level and not for the coins.
    Modules::totalCoin = 1000000;
    Click("ButtonTabUpgrades");
    auto* row = Named("RowMagnet").getComponent<UpgradesController>();
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(row->textCost->text(), std::to_string(expected[level])) << "level " << level;
        int coins = Modules::totalCoin;
        Click("ButtonUpgradeMagnet");
        if (level < 10) {
            EXPECT_EQ(Modules::levelUpgradeMagnet, level + 1);
            EXPECT_EQ(Modules::totalCoin, coins - expected[level]);
            EXPECT_EQ(Stored("SaveLevelMagnet"), std::to_string(level + 1));
        }
    }
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(row->textNote->text(), Text("shopMaxLevel")) << "with 256000 coins or more";
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), (engine::Vec2{35, 40}));
}

TEST_F(Shop, AMaxedUpgradeThePlayerCannotAffordSaysTooFewCoins) {
    Modules::levelUpgradeRocket = 10;
    // The level was changed after SetUp had started the page, so the page is started again with
    // it.
    page->CallStart();
    Click("ButtonTabUpgrades");
    // One coin below the top price. At level 0 the upgrade would be affordable, so the refusal
    // also shows that the jetpack row reads levelUpgradeRocket.
    Modules::totalCoin = 255999;
    Click("ButtonUpgradeJetpack");
    auto* row = Named("RowJetpack").getComponent<UpgradesController>();
    EXPECT_EQ(row->textNote->text(), Text("shopNotEnough"));
    EXPECT_FALSE(Named("ProgressBox").activeSelf()) << "the note takes the bar's place";
    Step(62);
    EXPECT_TRUE(Named("ProgressBox").activeSelf());
    EXPECT_FALSE(row->textNote->object().activeSelf());
}

// A bought box is not saved: its price is owed until it opens and is taken
// with its reward, so a game closed in between keeps its coins.
TEST_F(Shop, ABoughtBoxOpensItsPageAndIsPaidForWithItsReward) {
    Modules::totalCoin = 1200;
    Click("ButtonBuyMysteryBox");
    EXPECT_EQ(Modules::totalCoin, 1200);
    EXPECT_EQ(Stored("SaveCoin"), "<absent>");
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_EQ(Modules::totalMysteryBox, 0) << "a bought box is not one of the run's";
    EXPECT_FALSE(shop->activeSelf());
    ASSERT_TRUE(others[0]->activeSelf());
    PageOpenMysteryBox* box = PageOpenMysteryBox::Find();
    ASSERT_NE(box, nullptr);
    box->TapScene();
    // The opening runs over frames; 63 of them, about 1.05 seconds, must be enough to finish it.
    Step(63);
    ASSERT_TRUE(box->isOpenDone());
    // The reward may vary, and only index 0 pays coins. The price of 1000 leaves 200 of the 1200,
    // so a win of 300 coins would end at 500 and any other reward at 200.
    const int coinsWon = box->lastReward().index == 0 ? box->lastReward().amount : 0;
    EXPECT_EQ(Modules::totalCoin, 200 + coinsWon);
    EXPECT_EQ(Stored("SaveCoin"), std::to_string(200 + coinsWon));
    // Once the box is open, a tap leaves the page for the one named in nextPageOpenBox, here the
    // shop.
    box->TapScene();
    EXPECT_TRUE(shop->activeSelf());
}

TEST_F(Shop, AWatchedVideoGivesTwoHundredCoinsAndAnUnfinishedOneNothing) {
    Modules::totalCoin = 50;
    Click("ButtonFreeCoin");
    // Calling an empty std::function throws, so stop here if the click never asked for a video.
    ASSERT_TRUE(ads.pending);
    ads.pending(-1);
    EXPECT_EQ(Modules::totalCoin, 50);
    // A new click stores a new callback, so the second result belongs to its own request.
    Click("ButtonFreeCoin");
    ads.pending(1);
    EXPECT_EQ(Modules::totalCoin, 250);
    EXPECT_EQ(Stored("SaveCoin"), "250");
}

TEST_F(Shop, WithoutAStoreThePacksAreGreyedAndATapBuysNothing) {
    auto* coins = Named("ButtonBuyCoins").getComponent<engine::Button>();
    EXPECT_FALSE(coins->interactable);
    Modules::totalCoin = 10;
    // Calls the handler directly, past the greyed button, so the handler itself has to refuse the
    // purchase.
    coins->object().getComponent<ButtonBuyItem>()->ButtonClick();
    EXPECT_EQ(Modules::totalCoin, 10);
}

struct BackCase {
    ShopPagePlacement opener;
    int shownRoot;  // index into `others`
};
class BackButton : public Shop, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackButton, ReturnsToTheOpener) {
    // The back button picks its target from this value, so it is set before the click.
    Modules::shopPagePlacement = GetParam().opener;
    Click("ButtonBack");
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(others[GetParam().shownRoot]->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Openers, BackButton,
                         ::testing::Values(BackCase{ShopPagePlacement::Upgrade, 1},
                                           BackCase{ShopPagePlacement::Results, 2}));

}  // namespace
