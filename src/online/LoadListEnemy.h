#pragma once
// The rivals of a run: at every run set-up it posts the score and, once the
// post is stored, fetches the player's country list and keeps the players
// whose best score is not below the player's own, best first, in the rival
// lists of Modules (fbNameEnemy, fbAvatarEnemy, fbHighScore). The score-to-beat
// panel and the track take them from the end, the weakest rival first.
// Sits on the kept resources object, which the run set-up asks to refresh.
#include <cstdint>

#include "online/PostGate.h"
#include "online/ScoreList.h"
#include "platform/scene/Component.h"

class LoadListEnemy : public engine::ComponentOf<LoadListEnemy> {
public:
    std::string_view typeName() const override { return "LoadListEnemy"; }
    static void RegisterOperations(engine::Operations<LoadListEnemy>& ops);

    void CallStart();
    void PostScore();
    void PostScoreWorld();
    void GetScoreCountry();

    PostGate post;

    // For the automation's dump: country lists asked for and rivals kept from the last one.
    int listsRequested() const { return requested_; }
    int listsLoaded() const { return loaded_; }

private:
    void KeepRivals(const ScoreList& list, uint64_t generation);

    uint64_t generation_ = 0;  // of the newest country list asked for
    int requested_ = 0;
    int loaded_ = 0;
};
