#pragma once
// The player's own standing on the score server: the places in the world,
// country and multiplayer lists (0 where the player is in none), the tag the
// lists name the player by, the best score and the wins stored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "online/RequestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Routine.h"

struct PlayerRanks {
    int64_t world = 0, country = 0, multiplayer = 0;
    std::string tag;
    std::string score, wins;  // as the lists show them
};

// "WORLD;COUNTRY;MULTIPLAYER;TAG;SCORE;WINS"; nothing for "null", "" or anything malformed.
std::optional<PlayerRanks> ParsePlayerRanks(std::string_view text);

engine::FormFields RankFields(const std::string& idUser);  // table, idUser

// `done` gets the ranks, or nothing when the server has none (never posted, down, garbage).
engine::Routine GetRank(engine::HttpClient& client, std::string linkGetRank, std::string idUser,
                        std::function<void(std::optional<PlayerRanks>)> done, RequestTiming timing = {});
