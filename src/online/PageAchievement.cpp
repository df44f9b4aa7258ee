/*
 * Fills the results page from the saved state, then brings in the server's lists. CallStart draws
 * what is known locally, asks for a score post and enters PostScoreWorld, which calls itself again
 * each second until the post is stored and then starts the rank and list requests. Replies reach
 * the TopListViews with the request number they were started under, while ranks_ keeps the last
 * places received for the next opening. The coin offers run apart from this: a video's result
 * comes back through an object handle and ends in AddCoins.
 */
#include "online/PageAchievement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "ui/ListCharacterUse.h"
#include "core/SaveLoadData.h"
#include "hero/HeroController.h"
#include "online/FriendsList.h"
#include "online/GetFriends.h"
#include "online/GetScore.h"
#include "online/OnlineSetup.h"
#include "online/OnlineTuning.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"
#include "ui/PageMainGame.h"

namespace {
enum ListKind { kFriends, kCountry, kWorld, kMultiplayer };

// Without an EffectUpScore on the text the final number is written at once, rounded, and `from`
// plays no part. A null text is skipped.
void countUp(engine::Text* text, float to, float from = 0) {
    if (!text) return;
    if (auto* effect = text->object().getComponent<EffectUpScore>())
        effect->StartEffect(to, from);
    else
        text->setText(std::to_string(std::lrint(to)));
}

void setShown(engine::SceneObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// The callback of a rewarded video, reaching the page only while it still exists.
std::function<void(int)> toPage(engine::World& world, engine::Handle camera, void (PageAchievement::*then)(int)) {
    // The world is held by reference and must outlive the callback; the page is held by handle, so
    // a result arriving after its object is gone is dropped.
    return [&world, camera, then](int res) {
        if (engine::SceneObject* o = world.resolve(camera))
            if (auto* page = o->getComponent<PageAchievement>()) (page->*then)(res);
    };
}
}  // namespace

void PageAchievement::RegisterOperations(engine::Operations<PageAchievement>& ops) {
    ops.add("CallStart", &PageAchievement::CallStart);
    // PostGate::Ready repeats the gate by this string, so it must match the one PostScoreWorld
    // passes.
    ops.add("PostScoreWorld", &PageAchievement::PostScoreWorld);
    ops.add("ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick);
    ops.add("ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick);
    ops.add("ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick);
    ops.add("ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick);
    ops.add("ButtonPlayClick", &PageAchievement::ButtonPlayClick);
    ops.add("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick);
    ops.add("ButtonShopClick", &PageAchievement::ButtonShopClick);
    ops.add("ButtonHeroClick", &PageAchievement::ButtonHeroClick);
    ops.add("MoreGamesClick", &PageAchievement::MoreGamesClick);
    ops.add("DoubleCoins", &PageAchievement::DoubleCoins);
    ops.add("BtnFreeCoin300", &PageAchievement::BtnFreeCoin300);
}

// Null when the root does not resolve, has no "MainCamera" child or that child lacks this
// component, so callers must check.
PageAchievement* PageAchievement::Find() {
    engine::SceneObject* root = Modules::Resolve(Modules::containAchievement);
    engine::SceneObject* camera = root ? root->findChild("MainCamera") : nullptr;
    return camera ? camera->getComponent<PageAchievement>() : nullptr;
}

void PageAchievement::onEnable() {
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    if (textKey) textKey->setText(std::to_string(Modules::totalKey));
    // Entered from the ranking button or back from the shop: this run's coins are no offer any more.
    const bool offer = !Modules::topRunClicked && !Modules::resultsShopBackClicked;
    setShown(btnX2Coin, offer);
    // Both marks are used up here; left set, they would hide the offer on later openings as well.
    Modules::topRunClicked = false;
    Modules::resultsShopBackClicked = false;
    setShown(btnMoreGames, !moreApps.empty());
    backKey_.Listen(*this, [this] { ButtonGoHomeClick(); });
}

void PageAchievement::onDisable() {
    // Ends a waiting PostScoreWorld re-check, so a closed page does not go on asking.
    cancelInvoke();
    backKey_.Stop(*this);
}

void PageAchievement::CallStart() {
    ChangeAllLanguage();
    float score = Modules::totalScore;
    int coins = Modules::totalCoin;
    // After a run the page counts up that run's score and coins; opened otherwise it shows the
    // totals.
    if (Modules::showScorePlay) {
        score = Modules::scorePlayer;
        coins = Modules::coinPlayer;
    }
    if (textKey) textKey->setText(std::to_string(Modules::totalKey));
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    countUp(textHighScore, score);
    countUp(textHighCoin, static_cast<float>(coins));
    // Replaces what onEnable chose if that ran before: a finished run with 120 coins brings the
    // offer, one with 0 coins does not.
    setShown(btnX2Coin, Modules::showScorePlay && Modules::coinPlayer > 0);
    ShowCharacter();
    // Cleared only now, since both the figures and the offer above read it.
    Modules::showScorePlay = false;
    // The friends list is left out because ShowLocalFriends fills it right away.
    for (TopListView* view : {&listCountry, &listWorld, &listMultiplayer}) view->ShowLoadingIfEmpty();
    ShowLocalFriends();
    // Places from an earlier reply stand in until GetRank answers; before the first reply ranks_
    // is empty and nothing is drawn.
    ShowRanks(ranks_);
    // The post comes before the gate, because PostScoreWorld checks the ticket that PostScore
    // stores.
    if (pageRoot && pageRoot->activeInHierarchy()) PostScore();
    PostScoreWorld();
}

void PageAchievement::ChangeAllLanguage() {
    // The captions follow the language by themselves; the loading panels restart their dotted text.
    for (TopListView* view : allLists())
        if (view->panelLoading && view->panelLoading->activeSelf()) view->panelLoading->sendMessage("CallStart");
}

void PageAchievement::PostScore() { post.Post(world()); }

void PageAchievement::PostScoreWorld() {
    // On false the gate has already booked the next call of this method, so returning is enough.
    // The requests below start only on the pass that finds the post stored.
    if (!post.Ready(*this, "PostScoreWorld")) return;
    GetRank();
    GetScoreCountry();
    GetScore();
    GetDataMultiplayer();
    GetFriends();
}

// Common path of the four list requests. The number is taken before the request leaves and travels
// with the reply into Build, so that the view can tell which request a list belongs to.
void PageAchievement::StartList(TopListView& view, int kind) {
    const uint64_t request = view.NextRequest();
    auto build = [this, &view, request, kind](const ScoreList& list) {
        // Only a friends reply that replaces the list updates the kept friends, and it does so
        // before the rows are built; other replies leave them alone.
        if (kind == kFriends && list.replacesList()) SharedFriends().Refresh(list.rows);
        startRoutine(view.Build(*this, list, request, true));
    };
    const RequestTiming timing{Modules::requestTime, Modules::maxTime};
    engine::HttpClient& client = OnlineClient(world());
    // The leading :: picks the free request routines. Inside the class the plain names would find
    // the members, which lead back here.
    if (kind == kFriends)
        startRoutine(::GetFriends(client, Modules::linkGetFriends, engine::Device::instance().deviceId(),
                                  SharedFriends().tags(), build, timing));
    else if (kind == kCountry)
        startRoutine(::GetScoreCountry(client, Modules::linkGetCountry, SaveLoadData::LoadData("CodeCountry", false),
                                       build, ScoreValue::AsIs, timing, true));
    else if (kind == kWorld)
        startRoutine(::GetScore(client, Modules::linkGet, build, timing, true));
    else
        startRoutine(::GetDataMultiplayer(client, Modules::linkGetDataMultiplayer, build, timing, true));
}

void PageAchievement::GetScoreCountry() { StartList(listCountry, kCountry); }
void PageAchievement::GetScore() { StartList(listWorld, kWorld); }
void PageAchievement::GetDataMultiplayer() { StartList(listMultiplayer, kMultiplayer); }
void PageAchievement::GetFriends() { StartList(listFriend, kFriends); }

void PageAchievement::GetRank() {
    startRoutine(::GetRank(OnlineClient(world()), Modules::linkGetRank, engine::Device::instance().deviceId(),
                           [this](std::optional<PlayerRanks> ranks) {
                               // An empty answer is dropped, so places already shown stay on
                               // screen.
                               if (ranks) ShowRanks(std::move(ranks));
                           },
                           {Modules::requestTime, Modules::maxTime}));
}

// Takes its argument by value, so CallStart can pass ranks_ itself: the copy is moved back in. The
// own tag is set before the rows refresh so that they are redrawn with it in place. The
// multiplayer list shows wins where the other two show the score.
void PageAchievement::ShowRanks(std::optional<PlayerRanks> ranks) {
    ranks_ = std::move(ranks);
    if (!ranks_) return;
    SharedFriends().SetOwnTag(ranks_->tag);
    listCountry.ShowOwnRank(ranks_->country, ranks_->score);
    listWorld.ShowOwnRank(ranks_->world, ranks_->score);
    listMultiplayer.ShowOwnRank(ranks_->multiplayer, ranks_->wins);
    for (TopListView* view : allLists()) view->RefreshRows();
}

// The kept friends as last seen, shown at once; the server's reply replaces them.
void PageAchievement::ShowLocalFriends() {
    // Takes a request number of its own as a server fetch does, so the local list counts as the
    // newer one against a fetch started earlier.
    startRoutine(listFriend.Build(*this, SharedFriends().LocalList(Modules::fbName, Modules::totalScore),
                                  listFriend.NextRequest(), true));
    setShown(friendsHint, SharedFriends().friends().empty());
}

// Works from the kept friends alone and sends no request. All four lists refresh because the same
// player can stand in several of them.
void PageAchievement::FriendsChanged() {
    for (TopListView* view : allLists()) view->RefreshRows();
    ShowLocalFriends();
}

// Switches visibility only and fetches nothing. `shown` must be 0 to 3: it indexes the lists,
// tabButtons and kTabNames, which share the order friends, country, world, multiplayer, so a
// change of order has to be made in all three.
void PageAchievement::ShowTab(int shown) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Every other tab hides, so that two lists never lie over each other.
    engine::SceneObject* tabs[4] = {listFriend.parentList, listCountry.parentList, listWorld.parentList,
                                    listMultiplayer.parentList};
    for (int i = 0; i < 4; ++i) {
        setShown(tabs[i], i == shown);
        if (auto* image = tabButtons[i] ? tabButtons[i]->getComponent<engine::Image>() : nullptr)
            image->color = i == shown ? tabShownColor : tabColor;
    }
    shownTab_ = kTabNames[shown];
}

void PageAchievement::ButtonTopFacebookClick() { ShowTab(0); }
void PageAchievement::ButtonTopCountryClick() { ShowTab(1); }
void PageAchievement::ButtonTopWorldClick() { ShowTab(2); }
void PageAchievement::ButtonTopMultiplayerClick() { ShowTab(3); }

void PageAchievement::ShowCharacter() {
    // CallStart can run many times on one page; without this the character copies would pile up.
    if (engine::SceneObject* old = world().resolve(mainCharacter_)) old->destroy();
    // Emptied before the early returns, so no handle to the destroyed copy stays behind when there
    // is no root or no hero.
    mainCharacter_ = {};
    if (!pageRoot) return;
    engine::SceneObject* hero = ListCharacterUse::HeroInUse();
    if (!hero) return;
    engine::World::Placement at{pageRoot, pointShowHero, engine::Quat::euler(0, 180, 0), false};
    engine::SceneObject& copy = world().instantiate(*hero, at);
    copy.transform().setLocalScale({scaleShowHero, scaleShowHero, scaleShowHero});
    if (auto* controller = copy.getComponent<HeroController>()) controller->SetupShowMenu(2);
    mainCharacter_ = copy.handle();
}

void PageAchievement::BackToMainPage(bool play) {
    Modules::PlayAudioClipFree(play ? Modules::audioTapPlay : Modules::audioButton);
    PageMainGame::ComeBackFrom(pageRoot, play);
}

void PageAchievement::ButtonPlayClick() { BackToMainPage(true); }
void PageAchievement::ButtonGoHomeClick() { BackToMainPage(false); }

void PageAchievement::OpenOtherPage(engine::Handle root) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Resolved before anything is hidden: if the target page is absent, this one stays up instead
    // of leaving an empty screen.
    engine::SceneObject* page = Modules::Resolve(root);
    if (!page) return;
    setShown(pageRoot, false);
    page->setActive(true);
    // Sent last, once the page is active, so that its CallStart finds it shown.
    if (engine::SceneObject* camera = page->findChild("MainCamera")) camera->sendMessage("CallStart");
}

void PageAchievement::ButtonShopClick() {
    // Set before the shop opens, since its CallStart runs inside OpenOtherPage.
    Modules::shopPagePlacement = ShopPagePlacement::Results;
    OpenOtherPage(Modules::containShopItem);
}

void PageAchievement::ButtonHeroClick() { OpenOtherPage(Modules::containHeroConstruct); }

void PageAchievement::MoreGamesClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!moreApps.empty()) engine::Device::instance().openUrl(moreApps);
}

void PageAchievement::DoubleCoins() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    Modules::itemBonusViewAds = "DoubleCoins";
    engine::ServiceSlot<Advertising>::get().ShowReward(toPage(world(), object().handle(), &PageAchievement::CallRewards));
}

// A result of 0 or less pays nothing and leaves the button up for another try. Otherwise the run's
// coins are added to the total: 120 coins on a total of 1000 make 1120.
void PageAchievement::CallRewards(int res) {
    if (res <= 0) return;
    setShown(btnX2Coin, false);
    if (Modules::coinPlayer <= 0) return;
    AddCoins(Modules::coinPlayer);
}

void PageAchievement::BtnFreeCoin300() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    engine::ServiceSlot<Advertising>::get().ShowReward(toPage(world(), object().handle(), &PageAchievement::CallRewardss));
}

// Same rule for `res` as in CallRewards, but no button is hidden, so the offer can be taken again.
void PageAchievement::CallRewardss(int res) {
    if (res > 0) Reward();
}

// The amount comes from the tuning file and may differ from the 300 in BtnFreeCoin300's name.
void PageAchievement::Reward() { AddCoins(LoadedOnlineTuning().freeCoins); }

void PageAchievement::AddCoins(int coins) {
    const int before = Modules::totalCoin;
    // Summed in 64 bits and capped, since an int sum could overflow: 2147483600 plus 300 stays at
    // 2147483647.
    Modules::totalCoin = static_cast<int>(std::min<int64_t>(INT_MAX, int64_t{before} + coins));
    // Saved before the count-up starts, so closing the page during the effect loses no coins.
    Modules::SaveCoin();
    countUp(textCoin, static_cast<float>(Modules::totalCoin), static_cast<float>(before));
}
