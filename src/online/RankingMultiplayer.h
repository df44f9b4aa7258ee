#pragma once
// The rooms dialog's second panel, the multiplayer ranking. Each opening posts
// the score and the race results counted since the last post; once that post
// is stored the multiplayer list is downloaded and built, with the player's
// own place below it. Sits on the panel object.
#include "online/PostGate.h"
#include "online/TopListView.h"
#include "platform/scene/Component.h"

class RankingMultiplayer : public engine::ComponentOf<RankingMultiplayer> {
public:
    std::string_view typeName() const override { return "RankingMultiplayer"; }
    static void RegisterOperations(engine::Operations<RankingMultiplayer>& ops);
    void onDisable() override;

    // The player opened the panel: the loading text until a list is built, then the post.
    void StartLoadRanking();
    void PostScore();
    // Waits (once a second, one wait at a time) for the post, then downloads.
    void PostDataMultiplayer();
    void GetDataMultiplayer();

    TopListView listMultiPlayer;  // the panel's list, loading text and own place
    PostGate post;
};
