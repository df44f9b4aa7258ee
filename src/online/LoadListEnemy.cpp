#include "online/LoadListEnemy.h"

#include <charconv>
#include <cmath>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "online/GetScore.h"
#include "online/OnlineSetup.h"
#include "online/PlayerName.h"
#include "platform/scene/World.h"

void LoadListEnemy::RegisterOperations(engine::Operations<LoadListEnemy>& ops) {
    ops.add("CallStart", &LoadListEnemy::CallStart);
    ops.add("PostScoreWorld", &LoadListEnemy::PostScoreWorld);
}

void LoadListEnemy::CallStart() {
    post.Clear();
    // A list still on its way belongs to the last set-up: it must not fill this run's rivals.
    ++generation_;
    cancelInvoke("PostScoreWorld");
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    if (Modules::countryEnemy != 1) return;
    PostScore();
    PostScoreWorld();
}

void LoadListEnemy::PostScore() { post.Post(world()); }

void LoadListEnemy::PostScoreWorld() {
    if (post.Ready(*this, "PostScoreWorld")) GetScoreCountry();
}

void LoadListEnemy::GetScoreCountry() {
    const uint64_t generation = ++generation_;
    ++requested_;
    startRoutine(::GetScoreCountry(
        OnlineClient(world()), Modules::linkGetCountry, SaveLoadData::LoadData("CodeCountry", false),
        [this, generation](const ScoreList& list) { KeepRivals(list, generation); }, ScoreValue::Decimal,
        {Modules::requestTime, Modules::maxTime}));
}

void LoadListEnemy::KeepRivals(const ScoreList& list, uint64_t generation) {
    if (generation != generation_) return;  // a newer set-up asked again meanwhile
    ++loaded_;
    // The player's own row is in the list too, with the score just posted: it is no rival.
    const int64_t ownScore = std::llrint(Modules::totalScore);
    bool ownRowSeen = false;
    // A row that does not read ends the list; the rivals before it stay.
    for (const ScoreRow& row : list.rows) {
        int64_t value = 0;
        std::from_chars(row.value.data(), row.value.data() + row.value.size(), value);
        const float score = static_cast<float>(value);
        if (Modules::totalScore > score) continue;
        if (!ownRowSeen && value == ownScore && row.name == Modules::fbName) {
            ownRowSeen = true;
            continue;
        }
        Modules::fbNameEnemy.push_back(PlayerNameShown(row.name));
        Modules::fbHighScore.push_back(score);
        Modules::fbAvatarEnemy.push_back(row.avatar);
    }
}
