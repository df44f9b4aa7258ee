#pragma once
// The leaderboard and results page: the player's totals, this run's score and
// coins counted up, the current character, the two rewarded-video coin
// offers, and the tabs with the friends, country, world and multiplayer lists.
// Opening it posts the score; once the post is stored (at once after the first
// one) the lists and the player's own places are fetched, one request a list
// at a time. The friends tab shows the kept friends and the player at once,
// as last seen, until the server tells better. Sits on the page root's
// "MainCamera" child.
#include <array>
#include <optional>
#include <string>

#include "online/GetRank.h"
#include "online/PostGate.h"
#include "online/TopListView.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PageAchievement : public engine::ComponentOf<PageAchievement> {
public:
    std::string_view typeName() const override { return "PageAchievement"; }
    static void RegisterOperations(engine::Operations<PageAchievement>& ops);
    static PageAchievement* Find();
    void onEnable() override;
    void onDisable() override;

    void CallStart();
    void ChangeAllLanguage();
    void PostScore();
    void PostScoreWorld();
    void GetScoreCountry();
    void GetScore();
    void GetDataMultiplayer();
    void GetFriends();
    void GetRank();
    // The friends changed (a row's friend button): the friends tab and every row's mark follow at once.
    void FriendsChanged();

    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void ButtonHeroClick();
    void MoreGamesClick();
    void DoubleCoins();
    void CallRewards(int res);
    void BtnFreeCoin300();
    void CallRewardss(int res);
    void Reward();

    // The address the more-games button opens; set by the remote settings.
    static inline std::string moreApps;

    engine::SceneObject* pageRoot = nullptr;
    engine::Text *textKey = nullptr, *textCoin = nullptr, *textHighScore = nullptr, *textHighCoin = nullptr;
    engine::SceneObject *btnX2Coin = nullptr, *btnFreeCoin = nullptr, *btnMoreGames = nullptr;
    // Shown on the friends tab while the player keeps no friends: how to add some.
    engine::SceneObject* friendsHint = nullptr;
    // Below the coin counter, standing on the tabs.
    engine::Vec3 pointShowHero{-1.9f, 1.4f, 9.0f};
    float scaleShowHero = 0.82f;
    TopListView listFriend, listCountry, listWorld, listMultiplayer;
    // The tab buttons, friends, country, world, multiplayer: the shown tab's is lit.
    engine::SceneObject* tabButtons[4] = {};
    engine::Color tabColor{0.16f, 0.50f, 0.95f, 1}, tabShownColor{0.98f, 0.55f, 0.10f, 1};

    const char* shownTab() const { return shownTab_; }
    const std::optional<PlayerRanks>& ranks() const { return ranks_; }
    PostGate post;

private:
    void ShowTab(int tab);
    void ShowCharacter();
    void BackToMainPage(bool play);
    void OpenOtherPage(engine::Handle root);
    void StartList(TopListView& view, int kind);
    void ShowLocalFriends();
    void ShowRanks(std::optional<PlayerRanks> ranks);
    void AddCoins(int coins);
    std::array<TopListView*, 4> allLists() { return {&listFriend, &listCountry, &listWorld, &listMultiplayer}; }

    engine::Handle mainCharacter_;
    std::optional<PlayerRanks> ranks_;
    const char* shownTab_ = "country";
    static constexpr const char* kTabNames[4] = {"friends", "country", "world", "multiplayer"};
    DialogBackKey backKey_;
};
