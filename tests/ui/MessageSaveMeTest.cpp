// The revive offer and the dialogs that end a run, on a small scene: the
// offer, the not-enough-keys dialog, the welcome box and two page roots.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/Advertising.h"
#include "core/ModulesFixture.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/MessageBonusFirst.h"
#include "ui/MessageBuyKeys.h"
#include "ui/MessageSaveMe.h"

namespace {
// Rewarded videos that end as the test says.
class ScriptedAds : public Advertising {
public:
    void ShowInterstitial() override { ++interstitials; }
    // Keeps the callback instead of calling it, so a test decides when the video ends and with
    // which reply.
    void ShowReward(std::function<void(int)> callBack) override { pending = std::move(callBack); }
    int interstitials = 0;
    std::function<void(int)> pending;
};

// Builds the page roots and dialogs the offer moves between, with the results page and both
// follow-up dialogs hidden at first. A test can then follow the flow by asking which objects are
// active.
class ReviveOffer : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.makeCurrent();
        engine::ServiceSlot<Advertising>::install(&ads);
        mainRoot = &world.createObject("ContainMainGame");
        results = &world.createObject("ContainAchievement");
        results->setActive(false);
        // The dialogs reach the pages through these shared handles, so they must be set before any
        // offer is opened.
        Modules::containMainGame = mainRoot->handle();
        Modules::containAchievement = results->handle();
        bonusBox = &mainRoot->createChild("BonusFirstBox");
        bonusBox->addComponent<MessageBonusFirst>();
        bonusBox->setActive(false);
        Modules::bonusFirstBox = bonusBox->handle();
        buyKeys = &mainRoot->createChild("MesNotEnoughKey");
        buyKeys->addComponent<MessageBuyKeys>();
        buyKeys->setActive(false);
        box = &mainRoot->createChild("MesSaveMeBox");
        offer = &box->addComponent<MessageSaveMe>();
        offer->mesNotEnoughKey = buyKeys;
        // Starts from a finished run, so a revive shows as a change to play.
        Modules::statusGame = StatusGame::over;
    }
    void TearDown() override {
        // The ads object belongs to the fixture, so the slot is emptied before it is destroyed.
        engine::ServiceSlot<Advertising>::install(nullptr);
        ModulesFixture::TearDown();
    }
    // The box is made active before the message starts, so the countdown can run on an active
    // object.
    void Open() {
        box->setActive(true);
        offer->StartShowMessage();
    }
    // Each frame advances by exactly one fixed step. With 150 steps to three seconds, a step is
    // 0.02 s.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.advanceFrame(world.time().fixedDeltaTime());
    }

    engine::World world;
    ScriptedAds ads;
    engine::SceneObject *mainRoot = nullptr, *results = nullptr, *bonusBox = nullptr, *buyKeys = nullptr, *box = nullptr;
    MessageSaveMe* offer = nullptr;
};

// The box survives step 150 and closes on step 151. The welcome bonus then opens over the run, and
// only closing that box hides the main page and shows the results.
TEST_F(ReviveOffer, RunsOutAfterThreeSecondsOfPhysicsStepsThenPaysTheWelcomeBonusOnce) {
    Open();
    EXPECT_EQ(offer->totalTime, 150);
    EXPECT_EQ(ads.interstitials, 1);
    Steps(150);
    EXPECT_TRUE(box->activeSelf()) << "the last step of the countdown";
    Steps(1);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(bonusBox->activeSelf());
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_TRUE(mainRoot->activeSelf()) << "the run ends when the box closes";
    bonusBox->getComponent<MessageBonusFirst>()->ButtonCloseBox();
    EXPECT_FALSE(mainRoot->activeSelf());
    EXPECT_TRUE(results->activeSelf());
}

// With bonusFirst at 1 the welcome bonus counts as already paid, so its box is skipped. The tap
// comes 0.2 s into the countdown, well before it would run out by itself.
TEST_F(ReviveOffer, OutsideTapAfterTheBonusGoesStraightToTheResults) {
    Modules::bonusFirst = 1;
    Open();
    Steps(10);
    offer->PanelOutsideClick();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(bonusBox->activeSelf());
    EXPECT_TRUE(results->activeSelf());
    EXPECT_TRUE(Modules::showScorePlay);
}

// What the offer shows is what a key revive takes, doubling with each revive of
// the run; past what an int holds (or for a damaged count) no stock pays it.
struct PriceCase {
    int revives;  // timeSaveMe
    int keys;     // owned
    const char* shown;
    int keysLeft;
    bool revived;
};
class RevivePrice : public ReviveOffer, public ::testing::WithParamInterface<PriceCase> {};

// The price is two to the power of the revives so far: after 3 revives it is 8, so 9 keys leave 1.
// A refused revive must leave the keys untouched.
TEST_P(RevivePrice, TheOfferShowsWhatTheKeyButtonTakes) {
    auto* price = &box->createChild("Price").addComponent<engine::Text>();
    // Connected before Open, because the price is read right after the offer starts.
    offer->textKey = price;
    Modules::timeSaveMe = GetParam().revives;
    Modules::totalKey = GetParam().keys;
    Open();
    EXPECT_EQ(price->text(), GetParam().shown);
    offer->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, GetParam().keysLeft);
    EXPECT_EQ(Modules::statusGame, GetParam().revived ? StatusGame::play : StatusGame::over);
}
// Thirty revives cost 1073741824, the largest power of two an int holds. At 31, or at a damaged
// -1, the price shown is the largest int, and even a player who owns that many keys is refused.
INSTANTIATE_TEST_SUITE_P(
    Revive, RevivePrice,
    ::testing::Values(PriceCase{0, 1, "1", 0, true}, PriceCase{1, 2, "2", 0, true}, PriceCase{2, 4, "4", 0, true},
                      PriceCase{2, 3, "4", 3, false}, PriceCase{3, 9, "8", 1, true}, PriceCase{4, 16, "16", 0, true},
                      PriceCase{10, 1024, "1024", 0, true}, PriceCase{30, 1 << 30, "1073741824", 0, true},
                      PriceCase{31, INT_MAX, "2147483647", INT_MAX, false}, PriceCase{-1, 5, "2147483647", 5, false}));

// The offer closes and the keys dialog takes over while the run stays over. Once a key is owned,
// ButtonApply completes the revive without going back to the offer.
TEST_F(ReviveOffer, LackingKeysHandsOverToTheNotEnoughKeysDialog) {
    Modules::totalKey = 0;
    Modules::bonusFirst = 1;
    Open();
    offer->ButtonSaveMeClick();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(offer->mesShow);
    EXPECT_TRUE(buyKeys->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    Modules::totalKey = 1;  // bought meanwhile
    buyKeys->getComponent<MessageBuyKeys>()->ButtonApply();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(buyKeys->activeSelf());
}

// The welcome bonus is marked as paid, so cancelling leads directly to the results instead of
// stopping at the bonus box.
TEST_F(ReviveOffer, CancellingTheKeysDialogEndsTheRun) {
    Modules::totalKey = 0;
    Modules::bonusFirst = 1;
    Open();
    offer->ButtonSaveMeClick();
    buyKeys->getComponent<MessageBuyKeys>()->ButtonCancel();
    EXPECT_TRUE(results->activeSelf());
}

// A reply of 1 means the video was watched and earns the revive; -1 does not.
struct VideoCase {
    int reply;
    bool revived;
};
class RewardedVideo : public ReviveOffer, public ::testing::WithParamInterface<VideoCase> {};

// The revive is delayed after the reply: 24 steps make 0.48 s, still too early, and two more make
// 0.52 s. A successful one raises timeSaveMe from 2 to 3, so a video revive also makes the next
// key price double.
TEST_P(RewardedVideo, RevivesHalfASecondAfterAWatchedVideoOnly) {
    Modules::timeSaveMe = 2;
    Open();
    offer->OnFreeClick();
    EXPECT_FALSE(offer->mesShow) << "the countdown stops while the video plays";
    // Calling an empty std::function would throw, so the test stops here if no video was asked
    // for.
    ASSERT_TRUE(ads.pending);
    ads.pending(GetParam().reply);
    Steps(24);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "not before 0.5 s";
    Steps(2);
    EXPECT_EQ(Modules::statusGame, GetParam().revived ? StatusGame::play : StatusGame::over);
    EXPECT_EQ(Modules::timeSaveMe, GetParam().revived ? 3 : 2);
    // Twice the full countdown of 150 steps, long enough to show that it did not start again after
    // a failed video.
    Steps(300);
    // Revived: closed; not: open, and a stopped countdown never runs out.
    EXPECT_EQ(box->activeSelf(), !GetParam().revived);
}
INSTANTIATE_TEST_SUITE_P(Revive, RewardedVideo, ::testing::Values(VideoCase{1, true}, VideoCase{-1, false}));
}  // namespace
