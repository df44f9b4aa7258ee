#pragma once
// The friends list from the score server: the players of the tags asked for
// and the player, best score first, each row with its tag.
#include <string>
#include <vector>

#include "online/GetScore.h"

// table, idUser (left out when "Null": the list then lacks the player), friend1 ... friendN.
engine::FormFields FriendsFields(const std::string& idUser, const std::vector<std::string>& tags);

engine::Routine GetFriends(engine::HttpClient& client, std::string linkGetFriends, std::string idUser,
                           std::vector<std::string> tags, ScoreListBuilder build, RequestTiming timing = {});
